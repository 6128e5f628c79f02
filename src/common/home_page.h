#pragma once

namespace quillbrook {

// The address the credit lines of the page style and friend list code link to.
inline constexpr const char* kHomePageAddress = "http://www.myspace.com/quillbrook";

}  // namespace quillbrook
