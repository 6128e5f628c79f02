/*
 * Supplies the fixed code texts that the snippet windows paste. Each accessor builds its string
 * once, on its first call, into a function-local static and returns a reference to it, so the
 * reference stays valid for the rest of the program. The older codes are literal blocks, and each
 * of today's codes is one rule built by hidingStyle. contactTablesMessage alone builds a new
 * string on every call.
 */
#include "fixed_snippets/fixed_texts.h"

namespace quillbrook {

const std::string& blogStep1Code() {
    // Opens a div of class hidethem and three nested tables; blogStep2Code closes them and then
    // styles hidethem as hidden.
    static const std::string code =
        "</td></tr></table></td></tr></table>\r\n"
        "</td><td width=\"40\">&nbsp;</td><td valign=\"top\"><br>\r\n"
        "<div class=\"hidethem\"><table><tr><td><table><tr><td><table><tr><td>\r\n";
    return code;
}

const std::string& blogStep2Code() {
    // Closes the three tables and the div that step 1 opened, rebuilds the About Me header, and
    // ends with the rule that hides everything inside the hidethem div.
    static const std::string code =
        "</td></tr></table>\r\n"
        "</td></tr></table> \r\n"
        "</td></tr></table>\r\n"
        "\r\n"
        "</div><table><tr><td>\r\n"
        "<table width=\"435\"><tr><td \r\n"
        "valign=\"top\" align=\"left\" \r\n"
        "width=\"435\" bgcolor=\"ffffff\" \r\n"
        "style=\"word-wrap:break-word\">\r\n"
        "<span \r\n"
        "class=\"orangetext15\">About \r\n"
        "me:</span><br>\r\n"
        "<Style type=\"text/css\">.hidethem \r\n"
        "{display:none; \r\n"
        "visibility:hidden;}</style>\r\n";
    return code;
}

const std::string& contactBoxCode() {
    static const std::string code =
        "<style type=\"text/css\">\r\n"
        ".contactTable {\r\n"
        "position:absolute; left:50%;\r\n"
        "top:280px; margin-left:-40px;\r\n"
        "z-index:3; width:350px; background-color:white;}\r\n"
        ".contactTable {visibility:hidden; border:0px !important;}\r\n"
        "</style> \r\n";
    return code;
}

const std::string& urlTableCode() {
    static const std::string code =
        "<Style = \"text/css\">body table tbody table tbody table tbody table table div "
        "strong{display: none;}\r\n"
        "body table tbody table tbody table tbody table td div {visibility: hidden}\r\n"
        "body table tbody table tbody table tbody table td,\r\n"
        "body table tbody table tbody table tbody td {background: transparent;}</style>\r\n";
    return code;
}

namespace {

// Today's boxes each have a class of their own, so hiding one takes one rule.
std::string hidingStyle(const char* selector) {
    // For example, ".profile .contact" gives three lines: the opening style tag, ".profile
    // .contact {display:none;}" and the closing tag, each ending in CR LF.
    return std::string("<style type=\"text/css\">\r\n") + selector +
           " {display:none;}\r\n</style>\r\n";
}

}  // namespace

const std::string& todayBlogStep1Code() {
    static const std::string code = hidingStyle(".profile .blog-preview");
    return code;
}

const std::string& todayBlogStep2Code() {
    // Empty: today's blog is hidden by step 1 alone, and Form12's caption tells the user so.
    static const std::string code;
    return code;
}

const std::string& todayContactBoxCode() {
    static const std::string code = hidingStyle(".profile .contact");
    return code;
}

const std::string& todayUrlTableCode() {
    static const std::string code = hidingStyle(".profile .url-info");
    return code;
}

std::string contactTablesMessage() {
    // Built anew on each call; the address has no trailing slash, so the join puts a single slash
    // before contacttables.
    return std::string("Go Here ") + kSiteMainAddress + "/contacttables";
}

}  // namespace quillbrook
