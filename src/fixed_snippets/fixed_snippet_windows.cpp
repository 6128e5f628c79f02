/*
 * Builds three windows that each show fixed profile code in editable boxes with copy buttons, plus
 * a modal message. Each constructor fills its boxes with the older page's code. generate then
 * replaces the box texts, and in Form12 the step captions, with the version for the page kind that
 * ui::pageKindOf reports. Each generate sets the texts in both branches, so switching kinds back
 * and forth restores the first version.
 */
#include "fixed_snippets/fixed_snippet_windows.h"

#include <QMessageBox>

#include "fixed_snippets/fixed_texts.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/page_line.h"

namespace quillbrook {
namespace {

// An ordinary editable box that holds one fixed code from the start.
ui::CodeBox* addFixedCode(QWidget* parent, const char* name, const std::string& code, int left,
                          int top, int width, int height) {
    // The box stays editable; its text is only a starting value that generate may replace.
    ui::CodeBox* box = ui::addCodeBox(parent, name, left, top, width, height);
    box->setPlainText(QString::fromStdString(code));
    return box;
}

}  // namespace

Form12::Form12(QWidget* parent) : QWidget(parent) {
    setObjectName("Form12");
    // The window height leaves room for the copy row under the boxes at 3885.
    ui::setUpWindow(this, "Get Rid of Blog", 6060, 3885 + ui::kCopyRowTwips);
    Label1 =
        ui::addLabel(this, "Label1", "Alright this one is more complex...", 120, 240, 2415, 255);
    Label2 = ui::addLabel(this, "Label2", "Step 1: Take this Code:", 120, 600, 1815, 255);
    Text1 = addFixedCode(this, "Text1", blogStep1Code(), 120, 960, 2775, 1935);
    Label3 = ui::addLabel(this, "Label3", "and paste it at the very top of the my Interest Section",
                          120, 3000, 2655, 495);
    Label4 = ui::addLabel(this, "Label4", "Step 2: Take this Code:", 3120, 600, 1815, 255);
    Text2 = addFixedCode(this, "Text2", blogStep2Code(), 3120, 960, 2775, 1935);
    Label5 = ui::addLabel(this, "Label5", "and pase it at the very top of the About Me section",
                          3120, 3000, 2655, 495);
    // The single-line captions grow to fit their text, while the two longer instructions wrap
    // instead.
    for (QLabel* label : {Label1, Label2, Label4}) ui::widenToFit(label);
    for (QLabel* label : {Label3, Label5}) label->setWordWrap(true);
    // Each step's box is read by its step's caption.
    Label2->setBuddy(Text1);
    Label4->setBuddy(Text2);
    // The accessible names repeat the step captions without the trailing colon.
    Text1->setAccessibleName("Step 1: Take this Code");
    Text2->setAccessibleName("Step 2: Take this Code");
    // Both copy buttons go on the same row at 3885, one for each step's box.
    ui::addCopyButton(this, Text1, 3885);
    ui::addCopyButton(this, Text2, 3885);
    Text1->setFocus();
}

void Form12::generate() {
    // Today's page hides the blog with one piece of code, pasted in About Me.
    const bool today = ui::pageKindOf(this) == PageKind::Today;
    Text1->setPlainText(QString::fromStdString(today ? todayBlogStep1Code() : blogStep1Code()));
    Text2->setPlainText(QString::fromStdString(today ? todayBlogStep2Code() : blogStep2Code()));
    // The caption is rewritten in both branches, so moving back from today's page restores the
    // older wording.
    Label3->setText(today ? "and paste it in the About Me section"
                          : "and paste it at the very top of the my Interest Section");
    // On today's page step 2's box is empty, and this caption tells the user why.
    Label5->setText(today ? "Today's profile page needs only step 1."
                          : "and pase it at the very top of the About Me section");
}

Form13::Form13(QWidget* parent) : QWidget(parent) {
    setObjectName("Form13");
    ui::setUpWindow(this, "Hide Contact Box", 3465, 3195 + ui::kCopyRowTwips);
    Label1 = ui::addLabel(this, "Label1", "Paste this code in your About Me Section", 120, 240,
                          3015, 255);
    Text1 = addFixedCode(this, "Text1", contactBoxCode(), 120, 600, 3135, 2295);
    // Without a vertical scroll bar, the code box keeps its full width for text.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui::addCopyButton(this, Text1, 3195);
    Text1->setFocus();
}

// Picks today's code or the older one each time it runs, so the box follows the current page kind.
void Form13::generate() {
    Text1->setPlainText(QString::fromStdString(
        ui::pageKindOf(this) == PageKind::Today ? todayContactBoxCode() : contactBoxCode()));
}

Form14::Form14(QWidget* parent) : QWidget(parent) {
    setObjectName("Form14");
    ui::setUpWindow(this, "Hide MySpace URL Table", 3315, 2925 + ui::kCopyRowTwips);
    Label1 =
        ui::addLabel(this, "Label1", "Just add this to the About Me section", 120, 120, 2895, 495);
    Label1->setWordWrap(true);
    Text1 = addFixedCode(this, "Text1", urlTableCode(), 120, 480, 2895, 2175);
    ui::addCopyButton(this, Text1, 2925);
    Text1->setFocus();
}

void Form14::generate() {
    Text1->setPlainText(QString::fromStdString(
        ui::pageKindOf(this) == PageKind::Today ? todayUrlTableCode() : urlTableCode()));
}

// exec blocks until Ok is pressed; the box lives on the stack and is gone when the function
// returns.
void showContactBoxMessage(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, "Contact Box",
                    QString::fromStdString(contactTablesMessage()), QMessageBox::Ok, parent);
    box.setObjectName("ContactBoxMessage");
    // The plain text format shows the message exactly as built, with no markup read from it.
    box.setTextFormat(Qt::PlainText);
    // The address is there to be copied into a browser.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace quillbrook
