/*
 * Checks that FromResource only records a resource name and the app assembly, so a name with no
 * such image raises no error. It also checks that an Image keeps the source it is given and
 * defaults to AspectFit.
 */
#include <gtest/gtest.h>

#include "platform/kit/EmbeddedResourceImageSource.h"
#include "platform/kit/Image.h"

namespace {

TEST(ImageSourceTest, FromResourceRecordsTheNameAndTheAppAssemblyWithoutLoading) {
    auto source = Kit::ImageSource::FromResource("Tallowbrook.iOS.images.no-such-image.png");
    EXPECT_EQ(source->ResourceName(), "Tallowbrook.iOS.images.no-such-image.png");
    EXPECT_EQ(&source->Assembly(), &Runtime::Assembly::App());

    auto image = std::make_shared<Kit::Image>();
    image->SetSource(source);
    EXPECT_EQ(image->Source(), source);
    EXPECT_EQ(image->Aspect(), Kit::Aspect::AspectFit);
}

}  // namespace
