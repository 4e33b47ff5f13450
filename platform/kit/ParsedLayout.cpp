#include "platform/kit/ParsedLayout.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Kit {

ParsedLayout::ParsedLayout(std::string_view text, std::string_view resourceName)
    : text_(text), resourceName_(resourceName), buffer_(text) {
    const pugi::xml_parse_result result = document_.load_buffer_inplace(
        buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw Error(LayoutError::XmlSyntax, std::string_view(buffer_).substr(result.offset, 0),
                    result.description());
    }
}

bool ParsedLayout::Contains(std::string_view place) const {
    const std::less<const char*> before;
    const char* begin = buffer_.data();
    const char* end = begin + buffer_.size();
    return !before(place.data(), begin) && !before(end, place.data());
}

LayoutLoadException ParsedLayout::Error(LayoutError error, std::string_view place,
                                        std::string description) const {
    int line = 0;
    int column = 0;
    if (Contains(place) && place.data() != nullptr) {
        line = 1;
        column = 1;
        const auto offset = static_cast<std::size_t>(place.data() - buffer_.data());
        for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;  // count characters, not the continuation bytes of UTF-8
            }
        }
    }
    return {error, resourceName_, line, column, std::move(description)};
}

}  // namespace Kit
