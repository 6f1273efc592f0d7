/*
 * Drives a GradeNaoVinculada inside a real window and records what it raises, so a test can
 * compare the exact order of events with what ended up in an in-memory array. The constructor
 * builds the widgets and wires the handlers; a case then calls colunas and carregar, sets lambdas
 * in em, and acts through dirige or the grid's own methods. Each wired handler writes to traco
 * before it calls its lambda, so the entry is there even when the lambda refuses or throws. The
 * array and the grid's item count are separate, so whatever changes one must keep the other in
 * step.
 */
#pragma once
// A small grid form for the grid's tests: a window with the grid and a "&Gravar" button, the
// form's row array, and every grid event wired to write one line into `traco`. What a handler
// does besides tracing is a lambda that a case may set in `em`; the default behaviour is that
// of a plain registry form (RowRead fills from the array, RowAdd appends, RowUpdate writes,
// RowDelete removes).
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"

#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// Readable failure messages for Qt text types.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\n";
    for (const QString& s : l) *os << "  \"" << s.toStdString() << "\"\n";
    *os << "}";
}
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

namespace teste {

using plataforma::ui::BufferLinha;
using plataforma::ui::Coluna;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

// Columns count from 1. A row holding 7 and x becomes "7|x", and an empty cell leaves nothing
// beside its bar, as in "n|".
inline QString juntar(const BufferLinha& b)
{
    QStringList v;
    for (int c = 1; c <= b.numeroColunas(); ++c) v << b.valor(c).toString();
    return v.join(QLatin1Char('|'));
}

// An unset member leaves its event with tracing only, except add, upd and del, where the default
// change to the array runs. A lambda set in one of those three has to change linhas itself
// whenever it lets the row through, or the array and the grid's count drift apart. Reference
// parameters go straight back to the grid, so writing to them is the lambda's answer.
struct Comportamento {
    std::function<void(int, bool&)> bce;
    std::function<void(int&)> kp;
    std::function<void(int, const QVariant&, bool&)> bcc;
    std::function<void(int)> ce;
    std::function<void()> acc;
    std::function<void(int, int)> cm;
    std::function<void(int)> botao;
    std::function<void(bool&)> brc;
    std::function<void(BufferLinha&, bool&)> add;       // replaces anexar(b)
    std::function<void(int, BufferLinha&, bool&)> upd;  // replaces escrever(r, b)
    std::function<void()> arc;
    std::function<void()> agc;
    std::function<void(bool&)> brd;
    std::function<void(int, bool&)> del;                // replaces removing the array row
    std::function<void(BufferLinha&)> paint;
    std::function<void()> click;
    std::function<void()> dbl;
};

class FormaDeTeste {
public:
    // With mostrar false the window is neither shown nor activated and the grid gets no focus,
    // which suits cases that work through the grid's methods alone.
    explicit FormaDeTeste(bool mostrar = true)
    {
        janela.setObjectName(QStringLiteral("frmTeste"));
        auto* layout = new QVBoxLayout(&janela);
        // The window is the parent of both widgets, so Qt deletes them together with janela; the
        // raw pointers are good only while the form lives.
        grade = new GradeNaoVinculada(&janela);
        grade->setObjectName(QStringLiteral("GridTeste"));
        gravar = new QPushButton(QStringLiteral("&Gravar"), &janela);
        gravar->setObjectName(QStringLiteral("cmdgravar"));
        layout->addWidget(grade);
        layout->addWidget(gravar);
        QObject::connect(gravar, &QPushButton::clicked, [this] { gravou = grade->gravarLinhaPendente(); });
        // The handlers go in before the window is shown, so events raised by showing and focusing
        // it reach them too.
        ligarEventos();
        janela.resize(500, 320);
        if (mostrar) {
            janela.show();
            janela.activateWindow();
            // Typed keys need an active window. The wait processes events until then; on a timeout
            // it records a failure and the test goes on.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
            grade->setFocus();
        }
    }

    // Text columns named A, B, C…; rows as text cells.
    void colunas(int n)
    {
        grade->limparColunas();
        for (int c = 0; c < n; ++c) {
            Coluna col;
            col.titulo = QString(QChar(u'A' + c));
            grade->adicionarColuna(col);
        }
    }

    void carregar(const QVector<QVector<QVariant>>& dados)
    {
        // The array changes before the count, because RowRead looks each row up in linhas.
        linhas = dados;
        grade->setItemCount(0);
        grade->setItemCount(int(linhas.size()));
        dirige.pintar();
        // Cleared only after the paint, so the reads and paints caused by loading do not show up
        // in the trace of the case.
        traco.clear();
        leituras.clear();
    }

    // "r,c" of the current cell and whether it is pending.
    QString posicao() const
    {
        // The new row has line number -1, so its second cell with unsaved typing reads "-1,2
        // pendente".
        return QStringLiteral("%1,%2%3").arg(grade->linha()).arg(grade->coluna())
            .arg(grade->linhaPendente() ? QStringLiteral(" pendente") : QString());
    }

    // What the plain registry form stores for a committed row.
    void anexar(const BufferLinha& b)
    {
        // Only the array grows here. The grid raises its own count after RowAdd returns without a
        // cancel, which is why the trace of RowAdd still shows the old count.
        QVector<QVariant> nova;
        for (int c = 1; c <= b.numeroColunas(); ++c) nova << b.valor(c);
        linhas.append(nova);
    }
    // Row r must already be in the array and have at least as many columns as the buffer, since
    // the indexes are not checked. With r = 1 and two columns it writes linhas[0][0] and
    // linhas[0][1].
    void escrever(int r, const BufferLinha& b)
    {
        for (int c = 1; c <= b.numeroColunas(); ++c) linhas[r - 1][c - 1] = b.valor(c);
    }

    // Reads the stored row and not the grid, so a test can tell a value that was saved from one
    // that is still pending. r counts from 1.
    QString linhaDoArray(int r) const
    {
        QStringList v;
        for (const QVariant& x : linhas.at(r - 1)) v << x.toString();
        return v.join(QLatin1Char('|'));
    }

    QWidget janela;
    GradeNaoVinculada* grade = nullptr;
    QPushButton* gravar = nullptr;
    // Empty until ligarEventos binds it, because the grid does not exist yet when the members are
    // initialised.
    DirigeGrade dirige{nullptr};
    QVector<QVector<QVariant>> linhas;   // the form's array: grid row r is linhas[r - 1]
    QStringList traco;
    QList<int> leituras;                 // every row RowRead was raised for
    Comportamento em;
    // Last answer of gravarLinhaPendente obtained through the button; stays false until the first
    // click.
    bool gravou = false;

private:
    void ligarEventos()
    {
        dirige = DirigeGrade(grade);
        GradeNaoVinculada* g = grade;
        g->RowRead = [this, g](int r, BufferLinha& b) {
            leituras << r;
            traco << QStringLiteral("RowRead %1").arg(r);
            // A row outside the grid's count or the array is reported and not looked up, as the
            // index would be invalid. A new row is read back after RowAdd, so by then both have to
            // include it. In a normal read the shorter of buffer and stored row decides how many
            // cells are filled.
            if (r < 1 || r > g->itemCount() || r > linhas.size())
                ADD_FAILURE() << "RowRead de uma linha inexistente: " << r << " de " << g->itemCount();
            else
                for (int c = 1; c <= b.numeroColunas() && c <= linhas.at(r - 1).size(); ++c)
                    b.setValor(c, linhas.at(r - 1).at(c - 1));
        };
        g->RowPaint = [this](BufferLinha& b) {
            traco << QStringLiteral("RowPaint %1").arg(b.linha());
            if (em.paint) em.paint(b);
        };
        g->BeforeCellEdit = [this](int c, bool& cancelar) {
            traco << QStringLiteral("BCE %1").arg(c);
            if (em.bce) em.bce(c, cancelar);
        };
        // k is a character code passed by reference. Tracing comes first, so '7' is logged as "KP
        // 55" even when the lambda turns it into 0.
        g->KeyPress = [this](int& k) {
            traco << QStringLiteral("KP %1").arg(k);
            if (em.kp) em.kp(k);
        };
        // The brackets hold what the cell contained before the edit: "BCC 2 [2b]" for a stored
        // cell, "BCC 2 []" for an empty one.
        g->BeforeCellCommit = [this](int c, const QVariant& anterior, bool& cancelar) {
            traco << QStringLiteral("BCC %1 [%2]").arg(c).arg(anterior.toString());
            if (em.bcc) em.bcc(c, anterior, cancelar);
        };
        g->CellEdited = [this](int c) {
            traco << QStringLiteral("CE %1").arg(c);
            if (em.ce) em.ce(c);
        };
        g->AfterCellCommit = [this] {
            traco << QStringLiteral("ACC");
            if (em.acc) em.acc();
        };
        // la and ca are the position being left, so a cursor that goes away from row 5, column 1
        // gives "CM 5,1". The first move raised on a form reads "CM 0,0".
        g->CellMove = [this](int la, int ca) {
            traco << QStringLiteral("CM %1,%2").arg(la).arg(ca);
            if (em.cm) em.cm(la, ca);
        };
        g->CellButtonClick = [this](int c) {
            traco << QStringLiteral("Botao %1").arg(c);
            if (em.botao) em.botao(c);
        };
        g->BeforeRowCommit = [this](bool& cancelar) {
            traco << QStringLiteral("BRC");
            if (em.brc) em.brc(cancelar);
        };
        g->RowAdd = [this, g](BufferLinha& b, bool& cancelar) {
            traco << QStringLiteral("RowAdd n=%1 [%2]").arg(g->itemCount()).arg(juntar(b));
            if (em.add) em.add(b, cancelar);
            else anexar(b);
        };
        g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
            traco << QStringLiteral("RowUpdate %1 [%2]").arg(r).arg(juntar(b));
            if (em.upd) em.upd(r, b, cancelar);
            else escrever(r, b);
        };
        g->AfterRowCommit = [this] {
            traco << QStringLiteral("ARC");
            if (em.arc) em.arc();
        };
        g->AfterGridChange = [this] {
            traco << QStringLiteral("AGC");
            if (em.agc) em.agc();
        };
        // The event carries no row number, so the trace takes the current line. That lets a test
        // check that the grid makes each row current before asking about it.
        g->BeforeRowDelete = [this, g](bool& cancelar) {
            traco << QStringLiteral("BRD %1").arg(g->linha());
            if (em.brd) em.brd(cancelar);
        };
        // r is the index at that moment. Each removal shifts the rows below it, so deleting rows 2
        // and 5 arrives here as 2 and then 4.
        g->RowDelete = [this](int r, bool& cancelar) {
            traco << QStringLiteral("RowDelete %1").arg(r);
            if (em.del) em.del(r, cancelar);
            else linhas.remove(r - 1);
        };
        g->Click = [this] {
            traco << QStringLiteral("Click");
            if (em.click) em.click();
        };
        g->DblClick = [this] {
            traco << QStringLiteral("DblClick");
            if (em.dbl) em.dbl();
        };
        g->GotFocus = [this] { traco << QStringLiteral("GotFocus"); };
        g->HeaderClick = [this](int c) { traco << QStringLiteral("Header %1").arg(c); };
    }
};

// Collects the warnings logged while it lives.
class CapturaAvisos {
public:
    // The list is shared by all instances, so it is emptied here. The message handler belongs to
    // the whole process and the previous one is restored on destruction, so instances have to be
    // nested by scope.
    CapturaAvisos()
    {
        avisos().clear();
        anterior_ = qInstallMessageHandler(&CapturaAvisos::tratar);
    }
    ~CapturaAvisos() { qInstallMessageHandler(anterior_); }
    static QStringList& avisos()
    {
        // Static because the message handler is a plain function pointer and has no object to
        // write to.
        static QStringList lista;
        return lista;
    }

private:
    // Messages that do not match are dropped and not passed on to the previous handler, so they
    // are not printed while an instance lives.
    static void tratar(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
    {
        // Only the grid's own warnings; the offscreen platform has its own remarks.
        if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("Grade "))) avisos() << texto;
    }
    QtMessageHandler anterior_;
};

// Rows of text cells: linhasDeTexto(3, 2) gives {"1a","1b"}, {"2a","2b"}, {"3a","3b"}.
inline QVector<QVector<QVariant>> linhasDeTexto(int n, int colunas)
{
    QVector<QVector<QVariant>> v;
    for (int r = 1; r <= n; ++r) {
        QVector<QVariant> linha;
        // Each text names the row and column it started in, so a test still recognises the third
        // row by "3a" after deletes have moved it.
        for (int c = 0; c < colunas; ++c) linha << QStringLiteral("%1%2").arg(r).arg(QChar(u'a' + c));
        v << linha;
    }
    return v;
}

}  // namespace teste
