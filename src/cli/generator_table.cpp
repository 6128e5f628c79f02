#include <cctype>
#include <map>
#include <stdexcept>

#include "cli/generators.h"

namespace quillbrook::cli {
namespace {

// A field is also named by its caption; where a caption stands more than once in a window,
// the row's caption goes first ("link-style-bold"), and a slot's field starts with the slot
// ("slotN-friends-name").
void nameByCaptions(Generator& g) {
    std::map<std::string, int> uses;
    for (const FieldEntry& f : g.fields) ++uses[f.caption];
    for (FieldEntry& f : g.fields) {
        if (f.loadsFile || f.caption.empty()) continue;
        if (f.slots > 0) {
            f.captionName = "slotN-" + captionName(f.caption);
        } else if (uses[f.caption] > 1 && !f.row.empty()) {
            f.captionName = captionName(f.row + " " + f.caption);
        } else {
            f.captionName = captionName(f.caption);
        }
    }
    // A table that gave one name to two fields would make either one unreachable.
    std::map<std::string, const FieldEntry*> owners;
    for (const FieldEntry& f : g.fields) {
        for (const std::string& name : {f.name, f.captionName}) {
            if (name.empty()) continue;
            const auto [at, added] = owners.emplace(name, &f);
            if (!added && at->second != &f) {
                throw std::logic_error(g.name + ": two fields are named " + name);
            }
        }
    }
}

}  // namespace

std::string captionName(const std::string& caption) {
    std::string name;
    for (const char c : caption) {
        if (c == ' ') {
            if (!name.empty() && name.back() != '-') name += '-';
        } else {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

const std::vector<Generator>& generators() {
    static const std::vector<Generator> table = [] {
        std::vector<Generator> all = {pageStyleGenerator(), friendsGenerator()};
        for (std::vector<Generator> more : {recordGenerators(), fixedSnippetGenerators()}) {
            all.insert(all.end(), more.begin(), more.end());
        }
        for (Generator& g : all) nameByCaptions(g);
        return all;
    }();
    return table;
}

}  // namespace quillbrook::cli
