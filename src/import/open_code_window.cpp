#include "import/open_code_window.h"

#include <algorithm>

#include "ui/controls.h"

namespace quillbrook {

Form16::Form16(OpenPiece openPiece, QWidget* parent)
    : QWidget(parent), openPiece_(std::move(openPiece)) {
    setObjectName("Form16");
    ui::setUpWindow(this, "Open Code", 7200, 6495);
    Text1 = ui::addCodeBox(this, "Text1", 120, 480, 6960, 3375);
    Label1 = ui::addCaption(this,
                            "Paste the code from your profile here, all of it if you like, then "
                            "press Open:",
                            Text1, {120, 6960, 120});
    Command1 = ui::addButton(this, "Command1", "Open", 5865, 3960, 1215, 375);
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    ui::place(List1, 120, 4440, 6960, 1935);
    Label2 = ui::addCaption(this, "Found:", List1, {120, 2415, 4080});
    connect(Command1, &QPushButton::clicked, this, &Form16::open);
    Text1->setFocus();
}

void Form16::open() {
    const std::string text = Text1->toPlainText().toStdString();
    // Places are shown in characters of the box, as the user sees them.
    auto place = [&](std::size_t byte) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(byte)).size();
    };
    const CodeReading reading = readCode(text);
    // Listed in the order they stand in the text.
    std::vector<std::pair<std::size_t, QString>> lines;
    for (auto piece = reading.pieces.begin(); piece != reading.pieces.end(); ++piece) {
        // A window holds one piece: of two of a kind, the later one is opened.
        const auto later = std::find_if(piece + 1, reading.pieces.end(), [&](const ReadPiece& p) {
            return p.generator == piece->generator;
        });
        if (later != reading.pieces.end()) {
            lines.emplace_back(piece->start,
                               QStringLiteral("Not opened: characters %1 to %2 hold code for the "
                                              "same window as characters %3 to %4")
                                   .arg(place(piece->start))
                                   .arg(place(piece->end))
                                   .arg(place(later->start))
                                   .arg(place(later->end)));
            continue;
        }
        lines.emplace_back(
            piece->start, openPiece_(*piece, text.substr(piece->start, piece->end - piece->start)));
    }
    for (const DamagedPiece& damaged : reading.damaged) {
        const TextSpan& span = damaged.span;
        lines.emplace_back(span.start,
                           QStringLiteral("Not recognised: characters %1 to %2, left alone")
                               .arg(place(span.start))
                               .arg(place(span.end)));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    List1->clear();
    for (const auto& line : lines) List1->addItem(line.second);
    if (lines.empty()) List1->addItem("No Quillbrook code found");
}

}  // namespace quillbrook
