#include "text_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace tensiq::app {

TextField::TextField(QWidget* parent, int limit) : QPlainTextEdit(parent), limit_(limit) {}

int TextField::room() const {
    if (isReadOnly()) return 0;
    const QTextCursor cursor = textCursor();
    const int held = document()->characterCount() - 1;  // without the closing paragraph mark
    const int replaced = cursor.selectionEnd() - cursor.selectionStart();
    return std::max(0, limit_ - held + replaced);
}

bool TextField::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && !isReadOnly() && source->hasText();
}

void TextField::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    // Only as much as fits is taken from the clipboard's text.
    const QString text = source->text();
    const int fits = room();
    if (fits == 0 || text.isEmpty()) return;
    textCursor().insertText(text.left(fits));
    ensureCursorVisible();
}

void TextField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (inserts && !isReadOnly() && typed.size() > room()) {
        event->accept();  // the field is full: the key adds nothing
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
    const int fits = room();
    if (event->commitString().size() <= fits) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(event->commitString().left(fits), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}

}  // namespace tensiq::app
