#include "import/open_code_window.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>

#include "generators/generator.h"
#include "import/code_input.h"
#include "ui/controls.h"
#include "ui/file_drops.h"

namespace quillbrook {
namespace {

// Where a list line's code lies in the box, and where to show it.
constexpr int kSpanStart = Qt::UserRole;
constexpr int kSpanEnd = Qt::UserRole + 1;
constexpr int kShowAt = Qt::UserRole + 2;

// Counts characters of the box (UTF-16 units) up to byte offsets of its UTF-8 text; asked in
// order, it goes on from the last.
class BoxPlaces {
  public:
    explicit BoxPlaces(const std::string& text) : text_(&text) {}
    int at(std::size_t byte) {
        if (byte < byte_) *this = BoxPlaces(*text_);
        for (; byte_ < byte && byte_ < text_->size(); ++byte_) {
            const auto b = static_cast<unsigned char>((*text_)[byte_]);
            if ((b & 0xC0) != 0x80) ++units_;  // not a continuation byte
            if (b >= 0xF0) ++units_;           // a surrogate pair
        }
        return units_;
    }

  private:
    const std::string* text_;
    std::size_t byte_ = 0;
    int units_ = 0;
};

// What code a damaged piece looks like: "the table style code of the Tables window".
QString codeName(const std::string& generator) {
    const Generator* g = generatorNamed(generator);
    return QString::fromStdString(g != nullptr ? g->summary : generator + " code");
}

QString chooseWithDialog(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, "Open File", {},
                                        "Web pages and text (*.html *.htm *.txt);;All files (*)");
}

// The other windows on screen.
QList<QWidget*> shownWindows(const QWidget* except) {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != except && window->isVisible()) shown << window;
    }
    return shown;
}

}  // namespace

Form16::Form16(OpenPiece openPiece, QWidget* parent, ChooseFile chooseFile)
    : QWidget(parent),
      openPiece_(std::move(openPiece)),
      chooseFile_(chooseFile ? std::move(chooseFile) : ChooseFile(chooseWithDialog)) {
    setObjectName("Form16");
    ui::setUpWindow(this, "Open Code", 7200, 6495);
    Text1 = ui::addCodeBox(this, "Text1", 120, 480, 6960, 3375);
    Label1 = ui::addCaption(this,
                            "Paste the code from your profile here, all of it if you like, then "
                            "press Open:",
                            Text1, {120, 6960, 120});
    Command2 = ui::addButton(this, "Command2", "Open File...", 4530, 3960, 1215, 375);
    Command1 = ui::addButton(this, "Command1", "Open", 5865, 3960, 1215, 375);
    Command1->setDefault(true);  // Enter outside the paste box opens
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    ui::place(List1, 120, 4440, 6960, 1935);
    Label2 = ui::addCaption(this, "Found:", List1, {120, 2415, 4080});
    connect(Command1, &QPushButton::clicked, this, &Form16::open);
    connect(Command2, &QPushButton::clicked, this, [this] {
        const QString path = chooseFile_(this);
        if (!path.isEmpty()) openFile(path);
    });
    connect(List1, &QListWidget::itemClicked, this, &Form16::showFinding);
    connect(List1, &QListWidget::itemActivated, this, &Form16::showFinding);
    // A page dropped anywhere on the window, the box included, is read, not its address.
    ui::acceptFileDrops(
        this, [](const QString&) { return true; }, [this](const QString& path) { openFile(path); });
    Text1->setFocus();
}

void Form16::say(const QString& line) {
    List1->clear();
    List1->addItem(line);
}

bool Form16::openFile(const QString& path) {
    std::string error;
    const std::optional<std::string> text =
        readCodeFile(QFile::encodeName(path).toStdString(), error);
    if (!text) {
        say(QStringLiteral("Cannot open %1: %2")
                .arg(QFileInfo(path).fileName(), QString::fromStdString(error)));
        return false;
    }
    showText(QString::fromStdString(*text));
    say(QStringLiteral("%1 is in the box: press Open to read it").arg(QFileInfo(path).fileName()));
    return true;
}

void Form16::showText(const QString& text) {
    Text1->setPlainText(text);
    Text1->setSelection(0, 0);
}

void Form16::showFinding(const QListWidgetItem* item) {
    if (item == nullptr || !item->data(kSpanStart).isValid()) return;
    Text1->setSelection(item->data(kSpanStart).toInt(), item->data(kSpanEnd).toInt());
    Text1->ensureVisible(item->data(kShowAt).toInt());
    Text1->setFocus();
}

// Windows the reading brought up over the list go beside this window, or above or below the
// list, where the screen has room; windows the user had open stay where they are.
void Form16::keepListInView(const QList<QWidget*>& shownBefore) {
    const QRect area = screen()->availableGeometry();
    const QRect me = frameGeometry();
    const QRect list(List1->mapToGlobal(QPoint(0, 0)), List1->size());
    for (QWidget* window : shownWindows(this)) {
        const QRect at = window->frameGeometry();
        if (shownBefore.contains(window) || !at.intersects(list)) continue;
        const QPoint places[] = {{me.right() + 1, at.top()},
                                 {me.left() - at.width(), at.top()},
                                 {at.left(), list.top() - at.height()},
                                 {at.left(), list.bottom() + 1}};
        for (const QPoint& place : places) {
            const QRect there(place, at.size());
            if (area.contains(there) && !there.intersects(list)) {
                window->move(place);
                break;
            }
        }
    }
    raise();
    activateWindow();
}

void Form16::open() {
    const QList<QWidget*> shownBefore = shownWindows(this);
    const std::string text = Text1->toPlainText().toStdString();
    if (const auto tooLarge = codeInputTooLarge(text.size())) {
        QString why = QString::fromStdString(*tooLarge);
        why[0] = why[0].toLower();
        say(QStringLiteral("Not read: the code %1").arg(why));
        return;
    }
    // Places are shown in characters of the box, as the user sees them.
    BoxPlaces box(text);
    auto place = [&](std::size_t byte) { return box.at(byte); };
    const CodeReading reading = readCode(text);
    // Listed in the order they stand in the text, each with the part of the box it is about.
    struct Line {
        std::size_t at;
        QString text;
        TextSpan span;
        std::size_t showAt;
    };
    std::vector<Line> lines;
    for (auto piece = reading.pieces.begin(); piece != reading.pieces.end(); ++piece) {
        const TextSpan span{piece->start, piece->end};
        // A window holds one piece: of two of a kind, the later one is opened.
        const auto later = std::find_if(piece + 1, reading.pieces.end(), [&](const ReadPiece& p) {
            return p.generator == piece->generator;
        });
        if (later != reading.pieces.end()) {
            lines.push_back({piece->start,
                             QStringLiteral("Not opened: characters %1 to %2 hold code for the "
                                            "same window as characters %3 to %4")
                                 .arg(place(piece->start))
                                 .arg(place(piece->end))
                                 .arg(place(later->start))
                                 .arg(place(later->end)),
                             span, piece->start});
            continue;
        }
        lines.push_back({piece->start,
                         openPiece_(*piece, text.substr(piece->start, piece->end - piece->start)),
                         span, piece->start});
    }
    TextPlaces places(text);
    for (const DamagedPiece& damaged : reading.damaged) {
        const TextPlace at = places.at(damaged.changedAt);
        lines.push_back({damaged.span.start,
                         QStringLiteral("Not recognised: characters %1 to %2 begin like %3 but "
                                        "changed near character %4 (line %5, column %6): not read")
                             .arg(place(damaged.span.start))
                             .arg(place(damaged.span.end))
                             .arg(codeName(damaged.generator))
                             .arg(place(damaged.changedAt))
                             .arg(at.line)
                             .arg(at.column),
                         damaged.span, damaged.changedAt});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.at < b.at; });
    List1->clear();
    for (const Line& line : lines) {
        auto* item = new QListWidgetItem(line.text, List1);
        item->setToolTip(line.text);  // a long line runs past the list's edge
        item->setData(kSpanStart, place(line.span.start));
        item->setData(kSpanEnd, place(line.span.end));
        item->setData(kShowAt, place(line.showAt));
    }
    if (lines.empty()) List1->addItem("No Quillbrook code found");
    keepListInView(shownBefore);
}

}  // namespace quillbrook
