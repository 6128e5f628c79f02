/*
 * Builds the program's one list of code generators, made once on first use, and finds a generator
 * in it by name. Most entries fill a RecordGenerator with a name, summary, field table, per-page
 * builder, preview places and optional file loading, saving and contrast check, and makeGenerator
 * turns that into a Generator. The four fixed snippets build a Generator directly and have no
 * fields. Once every entry is made, nameByCaptions gives each field a second name from its caption
 * and throws std::logic_error when two fields of one generator would share a name, so a bad table
 * fails at the first call to generators().
 */
#include <cctype>
#include <map>
#include <stdexcept>
#include <string_view>

#include "addons/addon_contrast.h"
#include "addons/addon_fields.h"
#include "addons/border_code.h"
#include "addons/cursor_code.h"
#include "falling_text/falling_text_contrast.h"
#include "falling_text/falling_text_fields.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_fields.h"
#include "friends/friend_list_code.h"
#include "friends/friend_list_file.h"
#include "generators/friend_grid_values.h"
#include "generators/generator.h"
#include "generators/record_generator.h"
#include "preview/page_background.h"
#include "settings_files/settings_file.h"
#include "style/page_style_contrast.h"
#include "style/page_style_fields.h"
#include "themes/theme_list.h"

namespace quillbrook {
namespace {

using Places = PerPageKind<PreviewPiece>;

// A generator whose fields are those of one window record and nothing more.
template <class Record>
Generator simple(const char* name, const char* summary, FieldTable<Record> table,
                 PageBuild<Record> build, Places places,
                 decltype(RecordGenerator<Record>::contrast) contrast = {}) {
    RecordGenerator<Record> g;
    g.name = name;
    g.summary = summary;
    g.table = table;
    g.build = build;
    g.places = places;
    // An empty contrast leaves makeGenerator setting no check, so the generator offers no contrast
    // test.
    g.contrast = std::move(contrast);
    return makeGenerator(std::move(g));
}

// A fixed text for each kind of page, in the order of PageKind.
Generator fixedText(const char* name, const char* summary,
                    PerPageKind<const std::string& (*)()> codes, Places places) {
    Generator g;
    g.name = name;
    g.summary = summary;
    // The field values are ignored: the text depends only on the page kind, through codes indexed
    // by PageKind.
    g.build = [codes](const FieldValues&, PageKind page) {
        return Outcome::success(codes[page]());
    };
    // The two kinds of page take different functions, so the code may differ between them.
    g.samePerPage = false;
    g.places = places;
    return g;
}

Generator pageStyle() {
    RecordGenerator<PageStyleSettings> g;
    g.name = "page-style";
    g.summary = "the page style code of the main window (Get Code)";
    g.table = pageStyleFields();
    g.build = perPage<PageStyleSettings>(generatePageStyleCode, generateTodayPageStyleCode);
    g.places = {PreviewPiece::PageStyle, PreviewPiece::PageStyle};
    // When given, this file is loaded into the record first, and the fields given with it are set
    // on top of it.
    g.fileField.name = "settings";
    g.fileField.caption = "settings file, read first";
    g.load = loadSettingsFile;
    g.saveCommand = "save-settings";
    g.save = saveSettingsFile;
    g.contrast = [](const PageStyleSettings& s, const PageBehind& page) {
        return pageStyleContrast(s, profilePageBackground(page.kind));
    };
    // makeGenerator tries the settings file before the theme, so when both are given the theme is
    // not read.
    g.namedFileField.name = "theme";
    g.namedFileField.caption = "theme, read first";
    // Looked up when used, so that the folders are the ones of that moment.
    g.fileNamed = [](const std::string& name, std::string& error) -> std::optional<std::string> {
        // The theme folders are listed again on each call, including the field check makeGenerator
        // builds from fileNamed.
        const std::vector<Theme> themes = listThemes(themeFoldersFromEnvironment());
        if (const Theme* theme = findTheme(themes, name)) return theme->path;
        error = "unknown theme '" + name + "' (quillbrook-code themes lists them)";
        return std::nullopt;
    };
    return makeGenerator(std::move(g));
}

Generator friends() {
    RecordGenerator<FriendGrid> g;
    g.name = "friends";
    g.summary = "the friend list code of the friend editor";
    g.table = friendGridFields();
    g.build = perPage<FriendGrid>(generateFriendListCode, generateTodayFriendListCode);
    g.places = {PreviewPiece::FriendList, PreviewPiece::FriendList};
    g.moreFields = friendSlotEntries();
    g.applyMore = applyFriendSlots;
    g.fileField.name = "list";
    g.fileField.caption = "friend list file, read first";
    // The loaded list is applied onto a default FriendGrid; any error text comes from
    // loadFriendList.
    g.load = [](const std::string& path, std::string& error) -> std::optional<FriendGrid> {
        const std::optional<LoadedFriendList> list = loadFriendList(path, error);
        if (!list) return std::nullopt;
        FriendGrid grid;
        list->applyTo(grid);
        return grid;
    };
    g.saveCommand = "save-friends";
    g.save = saveFriendList;
    return makeGenerator(std::move(g));
}

// The name a record member has in its field table.
template <class Record, class Value>
std::string nameOf(FieldTable<Record> table, Value Record::*member) {
    // std::get_if matches the member pointer's exact type, so a member held under another type is
    // not found.
    for (const RecordField<Record>& f : table) {
        const auto* held = std::get_if<Value Record::*>(&f.member);
        if (held != nullptr && *held == member) return std::string(f.name);
    }
    // fallingText() calls this while it is being built, so a missing member throws during the
    // first call to generators().
    throw std::logic_error("a record member is missing from its field table");
}

Generator fallingText() {
    using F = FallingTextFields;
    RecordGenerator<F> g;
    g.name = "falling-text";
    g.summary = "the falling text code (Falling Text)";
    g.table = fallingTextFields();
    g.build.build = [](const F& f, PageKind) {
        FallingTextCode built = buildFallingTextCode(f);
        // built.built false is reported only as a non-numeric size.
        if (!built.built) return Outcome::failure("size is not a number");
        return Outcome::success(std::move(built.code));
    };
    g.places = {PreviewPiece::FallingText, PreviewPiece::FallingText};
    // The text falls over the main window's background.
    g.contrast = [](const F& f, const PageBehind& page) {
        // The page style may put its own background behind the text; otherwise the profile page's
        // background is used.
        return fallingTextContrast(f,
                                   backgroundBehind(page.style, profilePageBackground(page.kind)));
    };
    // Text wrapped in <big> tags reads back as big letters of that size.
    g.preferredReading = [text = nameOf(g.table, &F::Text1), big = nameOf(g.table, &F::Check1),
                          size = nameOf(g.table, &F::Text3)](
                             const FieldValues& read) -> std::optional<FieldChanges> {
        constexpr std::string_view kStart = "<big>", kEnd = "</big>";
        std::string_view inner = read.text(text);
        // Each loop strips one outer <big>...</big> pair. For example, "<big><big>hi</big></big>"
        // gives text "hi", big "1" and size "2". The loop stops at kMaxFallingTextSize pairs.
        long wrappers = 0;
        // The length test keeps the two tags from overlapping in a short text such as "<big>".
        while (wrappers < kMaxFallingTextSize && inner.size() >= kStart.size() + kEnd.size() &&
               inner.starts_with(kStart) && inner.ends_with(kEnd)) {
            inner = inner.substr(kStart.size(), inner.size() - kStart.size() - kEnd.size());
            ++wrappers;
        }
        // With no wrapper there is no other reading, and the fields are kept as read.
        if (wrappers == 0) return std::nullopt;
        return FieldChanges{
            {text, std::string(inner)}, {big, "1"}, {size, std::to_string(wrappers)}};
    };
    return makeGenerator(std::move(g));
}

// These adapters take single fields out of the record so the generator functions fit the function
// pointer that always() takes.
std::string cursor(const CursorFields& f) { return generateCursorCode(f.Text1); }
std::string border(const BorderFields& f) { return generateBorderCode(f.Text1, f.colour); }

Generator tables() {
    RecordGenerator<TableFields> g;
    g.name = "tables";
    g.summary = "the table style code of the Tables window";
    g.table = tableFields();
    g.build = perPage<TableFields>(generateTableCode, generateTodayTableCode);
    g.places = {PreviewPiece::Tables, PreviewPiece::Tables};
    g.derivedRepeats = true;  // the opacity is written again as a fraction
    // The page text stands on the tables.
    g.contrast = [](const TableFields& f, const PageBehind& page) {
        // The table colours are measured against the page text colour that the page style gives.
        return tableContrast(f, pageText(page.style));
    };
    return makeGenerator(std::move(g));
}

Generator scrollBars() {
    RecordGenerator<ScrollBarFields> g;
    g.name = "scroll-bars";
    g.summary = "the scroll bar colour code of the Scroll Bars window";
    g.table = scrollBarFields();
    // always() writes the same code on both kinds of page, so samePerPage stays true.
    g.build = always(generateScrollBarCode);
    g.places = {PreviewPiece::ScrollBars, PreviewPiece::ScrollBars};
    g.derivedRepeats = true;  // face and track are written again as the root rule's pair
    g.contrast = [](const ScrollBarFields& f, const PageBehind&) { return scrollBarContrast(f); };
    return makeGenerator(std::move(g));
}

// A field is also named by its caption; where a caption stands more than once in a window,
// the row's caption goes first ("link-style-bold"), and a slot's field starts with the slot
// ("slotN-friends-name").
void nameByCaptions(Generator& g) {
    // Count how often each caption occurs, so that only repeated captions get their row's caption
    // in front.
    std::map<std::string, int> uses;
    for (const FieldEntry& f : g.fields) ++uses[f.caption];
    for (FieldEntry& f : g.fields) {
        // Fields that load a file, and fields without a caption, keep only their own name.
        if (f.loadsFile || f.caption.empty()) continue;
        if (f.slotCount > 0) {
            // Slot fields keep a literal N, which nameInSlot later replaces with the slot number.
            f.captionName = "slotN-" + captionName(f.caption);
        } else if (uses[f.caption] > 1 && !f.row.empty()) {
            // For example, row "Link Style" with caption "Bold" gives "link-style-bold". A
            // repeated caption with no row falls through to the plain name, and the duplicate
            // check below catches it.
            f.captionName = captionName(f.row + " " + f.caption);
        } else {
            f.captionName = captionName(f.caption);
        }
    }
    // A table that gave one name to two fields would make either one unreachable.
    std::map<std::string, const FieldEntry*> owners;
    // Both names of every field go into one map, so a clash across fields or across the two kinds
    // of name is caught.
    for (const FieldEntry& f : g.fields) {
        for (const std::string& name : {f.name, f.captionName}) {
            if (name.empty()) continue;
            const auto [at, added] = owners.emplace(name, &f);
            // A field whose captionName equals its own name clashes only with itself, so it is
            // allowed.
            if (!added && at->second != &f) {
                throw std::logic_error(g.name + ": two fields are named " + name);
            }
        }
    }
}

}  // namespace

std::string FieldEntry::nameInSlot(int slot) const {
    // Fields outside slots have one name for all slots.
    if (slotCount == 0) return name;
    std::string named = name;
    // Only the first 'N' is replaced: "slotN-friends-name" in slot 3 gives "slot3-friends-name". A
    // slot field's name must hold an 'N'.
    return named.replace(named.find('N'), 1, std::to_string(slot));
}

std::string captionName(const std::string& caption) {
    std::string name;
    for (const char c : caption) {
        // A run of spaces becomes one dash, and a leading space adds none, because name is still
        // empty.
        if (c == ' ') {
            if (!name.empty() && name.back() != '-') name += '-';
        } else {
            // The cast to unsigned char keeps std::tolower defined for bytes above 127.
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // This drops the dash left by trailing spaces; for example, " Link  Style " gives
    // "link-style".
    if (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

// The one list. A place is given for each kind of profile page, in the order of PageKind.
const std::vector<Generator>& generators() {
    // A function-local static is built once, even across threads. If nameByCaptions throws, the
    // exception reaches the caller, and the next call tries to build the list again.
    static const std::vector<Generator> list = [] {
        std::vector<Generator> all = {
            pageStyle(),
            friends(),
            simple("music", "the music player code of the Add Music window", musicFields(),
                   always(generateMusicCode), {PreviewPiece::Music, PreviewPiece::Music}),
            simple("picture", "the picture code of the Add Image window", pictureFields(),
                   always(generatePictureCode), {PreviewPiece::Picture, PreviewPiece::Picture}),
            tables(),
            scrollBars(),
            fallingText(),
            simple("cursor", "the page and link cursor code of the Cursor window", cursorFields(),
                   always(cursor), {PreviewPiece::Cursor, PreviewPiece::Cursor}),
            simple("border", "the page border code of the Border window", borderFields(),
                   always(border), {PreviewPiece::Border, PreviewPiece::Border}),
            fixedText("blog-step1", "step 1 of the code that hides the blog",
                      {blogStep1Code, todayBlogStep1Code},
                      {PreviewPiece::BlogStep1, PreviewPiece::BlogStep1}),
            fixedText("blog-step2", "step 2 of the code that hides the blog",
                      {blogStep2Code, todayBlogStep2Code},
                      {PreviewPiece::BlogStep2, PreviewPiece::BlogStep2}),
            fixedText("contact-box", "the code that hides the contact box",
                      {contactBoxCode, todayContactBoxCode},
                      {PreviewPiece::HideContactBox, PreviewPiece::HideContactBox}),
            fixedText("url-table", "the code that hides the URL table",
                      {urlTableCode, todayUrlTableCode},
                      {PreviewPiece::HideUrlTable, PreviewPiece::HideUrlTable}),
        };
        // Captions are named only after makeGenerator has added the file and extra fields, so
        // clashes with those fields are caught too.
        for (Generator& g : all) nameByCaptions(g);
        return all;
    }();
    return list;
}

const Generator* generatorNamed(std::string_view name) {
    // This is a linear search by exact name. The pointer refers into the static list, which lasts
    // until the program ends; nullptr means no generator has that name.
    for (const Generator& g : generators()) {
        if (g.name == name) return &g;
    }
    return nullptr;
}

}  // namespace quillbrook
