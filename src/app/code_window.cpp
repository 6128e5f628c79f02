/*
 * Builds the "Code..." window: a read-only code box and a Re-Generate button. generatecode asks
 * the settings source given at construction for the current page settings and writes the today or
 * older page style code, chosen by the window's page kind. It runs once when the window is built
 * and again on each button click.
 */
#include "app/code_window.h"

#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/page_line.h"

namespace quillbrook {

Form2::Form2(SettingsSource settings, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)) {
    setObjectName("Form2");
    ui::setUpWindow(this, "Code...", 5265, 4200);
    Text1 = ui::addCodeBox(this, "Text1", 120, 120, 5055, 3255);
    Text1->setReadOnly(true);
    Command1 = ui::addButton(this, "Command1", "Re-Generate", 1920, 3600, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, &Form2::generatecode);
    // Beside "Re-Generate", level with its middle.
    ui::addCopyButton(this, Text1, 3660);
    generatecode();
}

void Form2::generatecode() {
    const PageStyleSettings settings = settings_();
    Text1->setPlainText(QString::fromStdString(ui::pageKindOf(this) == PageKind::Today
                                                   ? generateTodayPageStyleCode(settings)
                                                   : generatePageStyleCode(settings)));
}

}  // namespace quillbrook
