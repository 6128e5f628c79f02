/*
 * Wraps each fixed code text as a generator with no fields: the build ignores its field values and
 * returns what its text function gives, so every run of these four prints the same code.
 */
#include "cli/generators.h"
#include "fixed_snippets/fixed_texts.h"

namespace quillbrook::cli {
namespace {

Generator fixedText(const char* name, const char* summary, const std::string& (*code)()) {
    Generator g;
    g.name = name;
    g.summary = summary;
    g.build = [code](const FieldValues&) { return Outcome::success(code()); };
    return g;
}

}  // namespace

std::vector<Generator> fixedSnippetGenerators() {
    return {
        fixedText("blog-step1", "step 1 of the code that hides the blog", blogStep1Code),
        fixedText("blog-step2", "step 2 of the code that hides the blog", blogStep2Code),
        fixedText("contact-box", "the code that hides the contact box", contactBoxCode),
        fixedText("url-table", "the code that hides the URL table", urlTableCode),
    };
}

}  // namespace quillbrook::cli
