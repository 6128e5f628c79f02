#pragma once

#include <string>

#include "common/home_page.h"
#include "friends/friend_grid.h"

namespace quillbrook {

// The credit line links to the same home page as the page style code's.
inline constexpr const char* kFriendListCreditAddress = kHomePageAddress;
// Base addresses (scheme and host, no trailing slash) of the site's two image hosts.
inline constexpr const char* kGroupPictureHost = "http://groups.myspacecdn.com";
inline constexpr const char* kSiteImageHost = "http://x.myspacecdn.com";

// The friend list code: one line of HTML and CSS to paste at the very end of the About Me
// section. Field texts go in exactly as held; unset fields count as empty.
std::string generateFriendListCode(const FriendGrid& grid);
// The same grid for today's page, in plain divs, hiding the site's own friend space and
// nothing else; it goes in About Me.
std::string generateTodayFriendListCode(const FriendGrid& grid);

}  // namespace quillbrook
