#pragma once
// The base of the small register dialogs (administration groups, users): the fields on the
// left, the column "&Novo", "&Ok", "E&xcluir", "&Fechar", "&Ajuda" on the right, and the list
// of what is stored below both, always ending in one empty row. Clicking a row of the list
// picks it (escolheLinha); the buttons run novo, grava and exclui.
#include <QDialog>
#include <QString>

#include <exception>

class QLayout;
class QPushButton;
class QTableWidget;

class JanelaCadastro : public QDialog {
    Q_OBJECT
public:
    QPushButton *cmdNovo = nullptr, *cmdOk = nullptr, *cmdExcluir = nullptr, *cmdFechar = nullptr,
                *cmdAjuda = nullptr;

    // Picking list row `linha` (0 is the first record).
    virtual void escolheLinha(int linha) = 0;

protected:
    using QDialog::QDialog;

    // Makes the buttons (after the fields, so the tab order runs from the fields to them), lays
    // `campos`, the buttons and `lista` out and connects them; "&Ajuda" opens `contextoAjuda`.
    void montaCadastro(QLayout* campos, QTableWidget* lista, int contextoAjuda);
    virtual void novo() = 0;
    virtual void grava() = 0;
    virtual void exclui() = 0;

    // Refills `lista` with the rows of `sql` (one column of the list per field read), then the
    // empty row; a failed reading shows its box and leaves the rows read before it.
    static void carregaLista(QTableWidget* lista, const QString& sql);
    // Asks "Deseja realmente excluir o registro <codigo> ?" and, on "Sim", runs `delecao` with
    // the code bound. True when the record was deleted; a failure shows its box.
    static bool excluiRegistro(const QString& codigo, const QString& delecao);
    // The code after the largest numeric one of `tabela`'s Codigo, in `digitos` digits ("1" padded
    // for an empty table).
    static QString proximoCodigo(const QString& tabela, int digitos);
    // A failure's box: its description, "Erro", the exclamation icon.
    static void avisaFalha(const std::exception& ex);
};
