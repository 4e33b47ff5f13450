#pragma once
// The exception kinds of the platform. Each carries its full type name and a message, and prints
// as "<type name>: <message>", the way the platform shows an exception's full text.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Runtime {

class Exception : public std::runtime_error {
public:
    explicit Exception(std::string message);
    // "System.Exception" and so on: the name a diagnostic shows.
    virtual std::string_view TypeName() const { return "System.Exception"; }
    const std::string& Message() const { return message_; }
    // The exception's complete textual form: type name, then ": " and the message.
    std::string ToString() const;

private:
    std::string message_;
};

// The full text of any exception: ToString() for the platform's kinds, otherwise
// "std::exception: " and what().
std::string ExceptionText(const std::exception& exception);

#define TB_EXCEPTION(Class, Base, FullName, DefaultMessage)                   \
    class Class : public Base {                                               \
    public:                                                                   \
        explicit Class(std::string message = DefaultMessage)                  \
            : Base(std::move(message)) {}                                     \
        std::string_view TypeName() const override { return FullName; }       \
    }

TB_EXCEPTION(SystemException, Exception, "System.SystemException", "System error.");
TB_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException",
             "Object reference not set to an instance of an object.");
TB_EXCEPTION(InvalidCastException, SystemException, "System.InvalidCastException",
             "Specified cast is not valid.");
TB_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException",
             "The method or operation is not implemented.");
TB_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException",
             "Operation is not valid due to the current state of the object.");
TB_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException",
             "Value does not fall within the expected range.");
TB_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException",
             "Value cannot be null.");
TB_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
             "System.ArgumentOutOfRangeException", "Specified argument was out of the range of valid values.");
TB_EXCEPTION(OverflowException, SystemException, "System.OverflowException",
             "Arithmetic operation resulted in an overflow.");
TB_EXCEPTION(FormatException, SystemException, "System.FormatException",
             "One of the identified items was in an invalid format.");
TB_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException",
             "The given key was not present in the dictionary.");
TB_EXCEPTION(IOException, SystemException, "System.IO.IOException", "I/O error occurred.");
TB_EXCEPTION(ObjectDisposedException, InvalidOperationException, "System.ObjectDisposedException",
             "Cannot access a disposed object.");
TB_EXCEPTION(OperationCanceledException, SystemException, "System.OperationCanceledException",
             "The operation was canceled.");
TB_EXCEPTION(TaskCanceledException, OperationCanceledException,
             "System.Threading.Tasks.TaskCanceledException", "A task was canceled.");
TB_EXCEPTION(RegexMatchTimeoutException, Exception,
             "System.Text.RegularExpressions.RegexMatchTimeoutException",
             "The regular expression engine timed out while trying to match a pattern.");

}  // namespace Runtime
