/*
 * Turns the grid's row and column numbers into model indexes and viewport rectangles, then sends
 * synthetic mouse and key events to the view that shows the cell. Keys go to the open editor or,
 * without one, to the grid, so their effect depends on the cell and editor that earlier calls left
 * current. The reading methods ask the model for its display and background roles, while the frame
 * check looks at painted pixels. Only the grid pointer is kept, so the grid must outlive this
 * object.
 */
#include "support/DirigeGrade.h"

#include "platform/ui/DelegadoGrade.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QTableView>
#include <QtTest/QTest>

namespace teste {

using plataforma::ui::GradeNaoVinculada;

// Cell (1, 1) becomes index (0, 0). Row -1 is the model's last row: with 6 model rows it becomes
// row 5.
QModelIndex DirigeGrade::indice(int linha, int coluna) const
{
    QAbstractItemModel* m = grade_->model();
    const int p = linha == -1 ? m->rowCount() - 1 : linha - 1;
    return m->index(p, coluna - 1);
}

// With two frozen columns, 1 and 2 belong to the frozen view while it is visible, and 3 onwards to
// the grid. Clicks and rectangles must use the same view, since each has its own coordinates.
QAbstractItemView* DirigeGrade::vistaDe(int coluna) const
{
    auto* fixa = grade_->findChild<QTableView*>(QStringLiteral("vistaFixa"));
    if (fixa && fixa->isVisible() && coluna <= grade_->colunasFixas()) return fixa;
    return grade_;
}

// Scrolls before measuring, because visualRect is relative to what the viewport currently shows.
// Only the grid is scrolled, so a frozen cell's rectangle relies on the frozen view following it.
QRect DirigeGrade::retangulo(int linha, int coluna) const
{
    const QModelIndex i = indice(linha, coluna);
    grade_->scrollTo(i);
    return vistaDe(coluna)->visualRect(i);
}

void DirigeGrade::clicar(int linha, int coluna, Qt::KeyboardModifiers mods)
{
    const QRect r = retangulo(linha, coluna);
    QTest::mouseClick(vistaDe(coluna)->viewport(), Qt::LeftButton, mods, r.center());
}

void DirigeGrade::duploClique(int linha, int coluna)
{
    // What the window system delivers: press, release, double-click, release.
    const QRect r = retangulo(linha, coluna);
    QWidget* alvo = vistaDe(coluna)->viewport();
    QTest::mouseClick(alvo, Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(alvo, Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(alvo, Qt::LeftButton, {}, r.center());
}

void DirigeGrade::clicarSeletor(int linha, Qt::KeyboardModifiers mods)
{
    QHeaderView* seletor = grade_->verticalHeader();
    const QModelIndex i = indice(linha, 1);
    grade_->scrollTo(i);
    // Measured after the scroll, as the position is relative to the viewport: a section at 60 that
    // is 20 high is clicked at 70.
    const int y = seletor->sectionViewportPosition(i.row()) + seletor->sectionSize(i.row()) / 2;
    QTest::mouseClick(seletor->viewport(), Qt::LeftButton, mods, QPoint(seletor->width() / 2, y));
}

void DirigeGrade::clicarCabecalho(int coluna)
{
    // The cast holds because vistaDe returns either the frozen QTableView or the grid. Nothing
    // scrolls here, so the column must already be in view.
    QHeaderView* cab = static_cast<QTableView*>(vistaDe(coluna))->horizontalHeader();
    const int x = cab->sectionViewportPosition(coluna - 1) + cab->sectionSize(coluna - 1) / 2;
    QTest::mouseClick(cab->viewport(), Qt::LeftButton, {}, QPoint(x, cab->height() / 2));
}

void DirigeGrade::clicarBotao()
{
    const int linha = grade_->linha(), coluna = grade_->coluna();
    const QRect r = retangulo(linha, coluna);
    // The button is taken as a square at the right edge, as high as the row but at most 18. With
    // the right edge at 199, a row 24 high is clicked at x = 190 and one 14 high at x = 192.
    const int lado = qMin(r.height(), 18);
    QTest::mouseClick(vistaDe(coluna)->viewport(), Qt::LeftButton, {},
                      QPoint(r.right() - lado / 2, r.center().y()));
}

// Asked again for each event, because a key may open or close the editor and so change who
// receives the next one.
QWidget* DirigeGrade::alvoDasTeclas() const
{
    if (QWidget* editor = grade_->editorAtual()) return editor;
    return grade_;
}

void DirigeGrade::digitar(const QString& texto)
{
    for (const QChar ch : texto) {
        const char ascii = ch.toLatin1();
        // Outside ASCII there is no key code to look up: "Á" goes as Key_unknown and its letter
        // travels in the event's text.
        const Qt::Key k = (ch.unicode() < 128 && ascii) ? QTest::asciiToKey(ascii) : Qt::Key_unknown;
        QWidget* alvo = alvoDasTeclas();
        QTest::sendKeyEvent(QTest::Press, alvo, k, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, alvoDasTeclas(), k, QString(ch), Qt::NoModifier);
    }
}

void DirigeGrade::compor(const QString& texto)
{
    QInputMethodEvent composto;
    composto.setCommitString(texto);
    // sendEvent delivers at once, so the composed text has been handled when this returns.
    QApplication::sendEvent(alvoDasTeclas(), &composto);
}

void DirigeGrade::tecla(int tecla, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(alvoDasTeclas(), Qt::Key(tecla), mods);
}

void DirigeGrade::colar(const QString& texto)
{
    QApplication::clipboard()->setText(texto);
    QTest::keyClick(alvoDasTeclas(), Qt::Key_V, Qt::ControlModifier);
}

// Needs a combo box as the open editor. Without one, or when no item matches the whole text, case
// included, nothing is pressed and the cell keeps its state.
void DirigeGrade::escolherNaLista(const QString& item)
{
    auto* combo = qobject_cast<QComboBox*>(grade_->editorAtual());
    if (!combo) return;
    const int i = combo->findText(item);
    if (i < 0) return;
    // In the open list: highlight the item and press Enter on it.
    QAbstractItemView* lista = combo->view();
    // The index is built in the combo's modelColumn, the column its list shows.
    lista->setCurrentIndex(combo->model()->index(i, combo->modelColumn()));
    QTest::keyClick(lista, Qt::Key_Return);
}

QString DirigeGrade::textoExibido(int linha, int coluna) const
{
    grade_->valorNaLinha(linha, coluna);   // the grid reads a row before it shows it
    return indice(linha, coluna).data(Qt::DisplayRole).toString();
}

QColor DirigeGrade::fundo(int linha, int coluna) const
{
    grade_->valorNaLinha(linha, coluna);
    // A cell without a background role gives the colour of a default QBrush, which is black.
    return indice(linha, coluna).data(Qt::BackgroundRole).value<QBrush>().color();
}

QStringList DirigeGrade::linhasExibidas(const QList<int>& colunas) const
{
    QStringList r;
    for (int l = 1; l <= grade_->itemCount(); ++l) {
        QStringList campos;
        for (int c : colunas) campos << textoExibido(l, c);
        r << campos.join(u'|');
    }
    return r;
}

void DirigeGrade::pintar()
{
    if (!grade_->isVisible()) return;
    // repaint draws immediately, where update would only schedule it, so what depends on painting
    // is ready on return.
    grade_->viewport()->repaint();
    if (auto* fixa = grade_->findChild<QTableView*>(QStringLiteral("vistaFixa")); fixa && fixa->isVisible())
        fixa->viewport()->repaint();
}

QStringList DirigeGrade::textosCortados(int coluna) const
{
    QStringList r;
    const QFontMetrics fm(grade_->font());
    // The cell's own margins leave a little less than the column for the text.
    const int largura = grade_->columnWidth(coluna - 1) - 8;
    for (int l = 1; l <= grade_->itemCount(); ++l) {
        const QString texto = textoExibido(l, coluna);
        // Division rounded up: a text 250 wide in 100 gives (250 + 99) / 100 = 3 lines, so with a
        // font 16 high a row under 48 is reported. An empty text gives 0 and is never reported.
        const int linhas = (fm.horizontalAdvance(texto) + largura - 1) / largura;
        if (linhas > 1 && grade_->rowHeight(l - 1) < linhas * fm.height()) r << texto;
    }
    return r;
}

bool DirigeGrade::emMoldura(int linha, int coluna)
{
    // Painting comes first, then the rectangle, which may scroll, and the grab last, so that the
    // image and the coordinates agree.
    pintar();
    const QRect r = retangulo(linha, coluna);
    const QImage img = vistaDe(coluna)->viewport()->grab().toImage();
    const QColor moldura = plataforma::ui::DelegadoGrade::corCelulaAtual();
    // Samples one pixel inside the left edge and one inside the top edge; both must match, so a
    // single coloured line is not taken for a frame.
    return img.pixelColor(r.left() + 1, r.center().y()) == moldura && img.pixelColor(r.center().x(), r.top() + 1) == moldura;
}

}  // namespace teste
