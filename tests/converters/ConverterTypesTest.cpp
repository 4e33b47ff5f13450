/*
 * Tests that RegisterConverterTypes, once included in a TypeRegistry, lets a layout find converter
 * classes by name, create them, and set their members. BooleanChoiceConverter is registered as a
 * generic family whose instances are looked up by type argument. The text converters are created
 * by name, and the image extension answers to two names with ResourceName as its content property.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "converters/BooleanChoiceConverter.h"
#include "converters/ConverterTypes.h"
#include "converters/EmbeddedImageExtension.h"
#include "converters/RatingTextConverter.h"
#include "converters/TextLookupConverter.h"
#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/TypeRegistry.h"

namespace Tallowbrook {
namespace {

class ConverterTypesTest : public testing::Test {
protected:
    // The registration function is included when the fixture is built, so every test starts with
    // the converter types registered.
    ConverterTypesTest() { registry.Include(&RegisterConverterTypes); }

    // A missing name is reported as a test failure that includes the name.
    const Kit::ClassInfo& Find(const char* name) {
        const Kit::ClassInfo* info = registry.FindClass(name);
        EXPECT_NE(info, nullptr) << name;
        return *info;
    }

    Kit::TypeRegistry registry;
};

TEST_F(ConverterTypesTest, BooleanChoiceConverterIsGenericOverTheLayoutsTypes) {
    const Kit::ClassInfo& family = Find("BooleanChoiceConverter");
    ASSERT_TRUE(family.IsGeneric());
    // Type arguments are looked up by the names a layout writes, including the "x:" primitives,
    // and each resulting instance must expose FalseValue and TrueValue.
    for (const char* argument : {"x:String", "x:Int32", "x:Double", "x:Boolean", "ImageSource"}) {
        const Runtime::Type* type = registry.FindTypeArgument(argument);
        ASSERT_NE(type, nullptr) << argument;
        const Kit::ClassInfo* instance = family.Instance(*type);
        ASSERT_NE(instance, nullptr) << argument;
        EXPECT_NE(instance->FindMember("FalseValue"), nullptr);
        EXPECT_NE(instance->FindMember("TrueValue"), nullptr);
    }
}

TEST_F(ConverterTypesTest, ALayoutSetsTheChoicesOfAStringConverter) {
    const Kit::ClassInfo* instance =
        Find("BooleanChoiceConverter").Instance(Runtime::TypeOf<std::string>());
    ASSERT_NE(instance, nullptr);
    auto converter =
        std::dynamic_pointer_cast<BooleanChoiceConverter<std::string>>(instance->Create());
    ASSERT_NE(converter, nullptr);
    instance->FindMember("TrueValue")->Set(*converter, "valid");
    EXPECT_EQ(converter->TrueValue(), "valid");
    // The member is typed to string, so setting an int32 through it throws InvalidCastException.
    EXPECT_THROW(instance->FindMember("FalseValue")->Set(*converter, std::int32_t{1}),
                 Runtime::InvalidCastException);
}

TEST_F(ConverterTypesTest, ALayoutGivesAnImageConverterItsSources) {
    const Kit::ClassInfo* instance =
        Find("BooleanChoiceConverter").Instance(Kit::ImageSource::ClassType());
    ASSERT_NE(instance, nullptr);
    auto converter =
        std::dynamic_pointer_cast<BooleanChoiceConverter<Kit::ImageSource>>(instance->Create());
    auto star = Kit::ImageSource::FromResource("Tallowbrook.iOS.images.star_on.png");
    // An image source reaches the member wrapped in Runtime::Object, and the converter stores that
    // same source.
    instance->FindMember("TrueValue")->Set(*converter, Runtime::Object(star));
    EXPECT_EQ(converter->TrueValue(), star);
}

TEST_F(ConverterTypesTest, TheTextConvertersAreCreatedByName) {
    EXPECT_NE(std::dynamic_pointer_cast<TextLookupConverter>(Find("TextLookupConverter").Create()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RatingTextConverter>(Find("RatingTextConverter").Create()),
              nullptr);
}

// Both names lead to the same class. ContentName is ResourceName, so an element's content text
// sets the resource name.
TEST_F(ConverterTypesTest, TheImageExtensionAnswersToBothNamesAndTakesItsNameAsContent) {
    for (const char* name : {"EmbeddedImage", "EmbeddedImageExtension"}) {
        const Kit::ClassInfo& info = Find(name);
        auto extension = std::dynamic_pointer_cast<EmbeddedImageExtension>(info.Create());
        ASSERT_NE(extension, nullptr) << name;
        EXPECT_EQ(info.ContentName(), "ResourceName");
        info.FindMember("ResourceName")->Set(*extension, "Tallowbrook.images.logo.png");
        EXPECT_EQ(extension->ResourceName(), "Tallowbrook.images.logo.png");
    }
}

}  // namespace
}  // namespace Tallowbrook
