/*
 * Form15 is the Border window: a row of colour options, a thickness box and a code box with a copy
 * button. Choosing an option copies its caption into the hidden Label3. Both that choice and any
 * edit of the thickness rebuild the code from the thickness and Label3.
 */
#include "addons/border_window.h"

#include "addons/addon_fields.h"
#include "addons/border_code.h"
#include "common/colour_options.h"
#include "ui/code_box.h"
#include "ui/controls.h"
#include "ui/copy_button.h"
#include "ui/field_controls.h"

namespace quillbrook {

Form15::Form15(QWidget* parent) : QWidget(parent) {
    setObjectName("Form15");
    ui::setUpWindow(this, "Border", 4680, 3195 + ui::kCopyRowTwips, ui::Placement::SystemDefault,
                    ui::Maximise::Yes);

    // Each option is captioned from kColourOptions in the same order, and the options sit 900
    // twips apart starting at 120.
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        const QString name = QStringLiteral("Option1(%1)").arg(i);
        Option1[i] = ui::addOption(this, name.toLatin1().constData(), kColourOptions[i],
                                   120 + static_cast<int>(i) * 900, 120, 900, 255);
    }

    Text1 = ui::addLineEdit(this, "Text1", 1020, 510, 495, 285);
    ui::addCaption(this, ui::captionOf(borderFields(), "Text1"), Text1, {120, 855});
    ui::addCaption(this, "px", nullptr, {1575, 375, 540});

    Text2 = ui::addCodeBox(this, "Text2", 120, 960, 4440, 1695);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label4 = ui::addLabel(this, "Label4", "Thanks for the code Corvel", 120, 2760, 4440, 255);
    ui::addCopyButton(this, Text2, 3195);

    // Kept hidden; it holds the chosen colour's name, and generate reads the colour from there.
    Label3 = ui::addLabel(this, "Label3", "Label3", 3240, 540, 1215, 255);
    Label3->hide();

    // Tab order runs from the first option to the thickness box and then to the code box.
    QWidget* previous = Option1[0];
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        // toggled also fires when a button is unchecked; only the button being checked acts.
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Option1Click(i);
        });
    }
    connect(Text1, &QLineEdit::textChanged, this, &Form15::generate);

    // "White" holds the focus at the start and is chosen with it, so the code is there at
    // once and always names a colour.
    Option1[0]->setFocus();
    // This works because the connections above are already made, so checking the button runs
    // Option1Click(0).
    Option1[0]->setChecked(true);
}

void Form15::Option1Click(std::size_t index) {
    Label3->setText(Option1[index]->text());
    generate();
}

// Rebuilds the code from the current thickness text and Label3's colour name.
void Form15::generate() {
    Text2->setPlainText(QString::fromStdString(
        generateBorderCode(Text1->text().toStdString(), Label3->text().toStdString())));
}

}  // namespace quillbrook
