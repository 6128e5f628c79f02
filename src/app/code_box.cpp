#include "app/code_box.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace quillbrook::ui {
namespace {

// When one block changes, the stock layout asks for the block's old rectangle, which lays the
// already changed block out in full, and then lays it out again. The old rectangle only
// decides between repainting the block and repainting everything, so an empty one (repaint
// everything) is as good and saves the first layout.
class SingleLayoutDocumentLayout : public QPlainTextDocumentLayout {
  public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (changing_ && block.layout() != nullptr && block.layout()->lineCount() == 0) return {};
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

  protected:
    void documentChanged(int from, int removed, int added) override {
        changing_ = true;
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        changing_ = false;
    }

  private:
    bool changing_ = false;
};

}  // namespace

void speedUpLongLines(QPlainTextEdit* box) {
    auto* document = new QTextDocument(box);
    document->setDocumentLayout(new SingleLayoutDocumentLayout(document));
    document->setDefaultFont(box->document()->defaultFont());
    box->setDocument(document);
}

void replaceCode(QPlainTextEdit* box, const QString& code) { box->document()->setPlainText(code); }

}  // namespace quillbrook::ui
