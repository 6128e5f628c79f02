#pragma once

#include <string>

namespace quillbrook {

// The site's main web address: scheme and host, no trailing slash.
inline constexpr const char* kSiteMainAddress = "http://www.myspace.com";

// Code that never changes, ready to paste into a profile. Every line ends in CR LF, the last
// one too, so the texts paste the same on every system.
const std::string& blogStep1Code();   // top of the Interests section: opens the hiding div
const std::string& blogStep2Code();   // top of the About Me section: closes it, hides it
const std::string& contactBoxCode();  // hides the contact box
const std::string& urlTableCode();    // hides the site's URL table

// The same jobs on today's page, where each box has a class of its own. Hiding the blog takes
// one step there, so its second step is empty.
const std::string& todayBlogStep1Code();   // About Me
const std::string& todayBlogStep2Code();   // nothing to paste
const std::string& todayContactBoxCode();  // About Me
const std::string& todayUrlTableCode();    // About Me

// The text of the message that points to the site's contact tables page.
std::string contactTablesMessage();

}  // namespace quillbrook
