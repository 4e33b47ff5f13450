/*
 * Turns attribute text into a boxed value. It compares the target type's address against built-in
 * types fetched once, then tries enumerations by name, and finally tries a converter that the
 * registry holds for the type. Numbers, booleans, dates and enumeration names are read after
 * trimming spaces and tabs, while text and Object targets keep the text untouched. Each reader
 * reports failure by returning false and leaves value unassigned in that case.
 */
#include "platform/kit/TextValueReader.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/kit/TypeRegistry.h"

namespace Kit {
namespace {

// Only spaces and tabs are stripped; newlines and other whitespace stay, and they make numbers,
// booleans and dates fail.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // ASCII-only lowering, so "TRUE", "true" and "True" all match.
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ReadNumber(std::string_view text, Runtime::Object& value) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so one plus is dropped here: "+12" reads as
    // 12.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be consumed: "12px" stops early and fails. Overflow also fails,
    // because from_chars reports it as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return false;
    }
    value = number;
    return true;
}

// Exactly four, two and two digits.
bool ReadDate(std::string_view text, Runtime::Object& value) {
    text = Trim(text);
    // Example: "2024-02-30" passes this shape check but fails below, since February 2024 has 29
    // days.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    const char* s = text.data();
    if (std::from_chars(s, s + 4, year).ptr != s + 4 ||
        std::from_chars(s + 5, s + 7, month).ptr != s + 7 ||
        std::from_chars(s + 8, s + 10, day).ptr != s + 10) {
        return false;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > Runtime::DateTime::DaysInMonth(year, month)) {
        return false;
    }
    value = Runtime::DateTime(year, month, day);
    return true;
}

bool ReadEnum(std::string_view text, const Runtime::Type& type, Runtime::Object& value) {
    text = Trim(text);
    const auto& names = type.EnumNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            // The stored number is the name's position in EnumNames, and matching is
            // case-sensitive: with names {"Start","End"}, "End" gives 1 and "end" fails.
            value = Runtime::EnumValue{&type, static_cast<std::int32_t>(i)};
            return true;
        }
    }
    return false;
}

// The built-in types, fetched once: a layout reads a value for almost every attribute.
struct BuiltInTypes {
    const Runtime::Type* Text = &Runtime::TypeOf<std::string>();
    const Runtime::Type* Object = &Runtime::ObjectBase::ClassType();
    const Runtime::Type* Boolean = &Runtime::TypeOf<bool>();
    const Runtime::Type* Int32 = &Runtime::TypeOf<std::int32_t>();
    const Runtime::Type* Double = &Runtime::TypeOf<double>();
    const Runtime::Type* Int64 = &Runtime::TypeOf<std::int64_t>();
    const Runtime::Type* Single = &Runtime::TypeOf<float>();
    const Runtime::Type* Date = &Runtime::TypeOf<Runtime::DateTime>();
};

const BuiltInTypes& BuiltIn() {
    // A function-local static, so the type lookups run once, on first use.
    static const BuiltInTypes types;
    return types;
}

}  // namespace

bool TextValueReader::Read(std::string_view text, const Runtime::Type& type,
                           const TypeRegistry& registry, Runtime::Object& value) {
    const BuiltInTypes& builtIn = BuiltIn();
    // Object targets receive the raw text as a string.
    if (&type == builtIn.Text || &type == builtIn.Object) {
        value = std::string(text);
        return true;
    }
    if (&type == builtIn.Boolean) {
        const std::string_view trimmed = Trim(text);
        const bool isTrue = EqualsIgnoringCase(trimmed, "True");
        if (!isTrue && !EqualsIgnoringCase(trimmed, "False")) {
            return false;
        }
        value = isTrue;
        return true;
    }
    if (&type == builtIn.Int32) {
        return ReadNumber<std::int32_t>(text, value);
    }
    if (&type == builtIn.Double) {
        return ReadNumber<double>(text, value);
    }
    if (&type == builtIn.Int64) {
        return ReadNumber<std::int64_t>(text, value);
    }
    if (&type == builtIn.Single) {
        return ReadNumber<float>(text, value);
    }
    if (&type == builtIn.Date) {
        return ReadDate(text, value);
    }
    if (type.IsEnum()) {
        return ReadEnum(text, type, value);
    }
    TypeRegistry::TextConverter convert = registry.FindConverter(type);
    // The converter sees trimmed text; a type with no converter fails.
    return convert != nullptr && convert(Trim(text), value);
}

}  // namespace Kit
