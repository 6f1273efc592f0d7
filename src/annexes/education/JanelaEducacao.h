#pragma once
// The education statement window (Anexo 11), one class for both layouts: seven grids over six
// tabs and the text-box lines, built from the layout's data. The grids add and delete no line;
// a committed line is copied into its array and the whole statement is recomputed (somavalor);
// nothing reaches the database until "&Gravar" or the window's close, which rewrite the
// bimester the window was opened on, in one transaction (gravarpref).
#include "CalculoEducacao.h"
#include "LayoutEducacao.h"
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

#include <QHash>
#include <QPointer>
#include <array>

class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }
namespace plataforma::ui { class GradeNaoVinculada; }

class JanelaEducacao : public JanelaEntrada {
    Q_OBJECT
public:
    ~JanelaEducacao() override;
    const educacao::LayoutEducacao& layout() const { return layout_; }

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada *GridRecEduca = nullptr, *GridOutraReceitas = nullptr, *GridRceitaFundeb = nullptr,
                                      *GridDespEduca = nullptr, *gridrecacoes = nullptr, *griddespacoes = nullptr,
                                      *GridDespCusteada = nullptr;

    // The array behind a grid, by the grid's index in the layout or by its name ("MatrizRecEduca").
    MatrizLinhas& Matriz(int grade) { return matrizes_.at(size_t(grade)); }
    MatrizLinhas& Matriz(const QString& nome);
    plataforma::ui::GradeNaoVinculada* grade(int i) const { return grades_.at(size_t(i)); }
    // A text box of the layout by its name ("txt69", "txt103a"); null for an unknown name.
    QLineEdit* caixa(const QString& nome) const { return caixas_.value(nome); }

    void FormataGrid();
    void PreencheGrid();
    void somavalor();
    void totalizaColuna();
    void gravarpref();
    void importaanexo1();
    // The control in which a key was last typed on the window, and its text as money.
    QWidget* ControleAtual() const;
    void FormataControleAtual();

protected:
    JanelaEducacao(const educacao::LayoutEducacao& layout, QWidget* pai);

    void aoFechar() override;
    // The question before the fill from Anexo 01 and 02; on "Sim", the fill and the reload.
    void confirmaImportacao();

private:
    void montaJanela();
    QWidget* montaBloco(const educacao::BlocoCaixas& bloco, QWidget* pai);
    QLineEdit* criaCaixa(const educacao::CaixaEducacao& c, QWidget* pai);
    void ligaGrades();
    void carregaTudo();

    // The grids' events that differ from the fixed-line statements'.
    void antesDeEditar(int grade);
    void aposEditar(int grade, int coluna);
    bool linhaAberta(int grade, int linha);

    // Leaving a box: the text as money with two decimals ("0,00" for an empty text), the copy
    // into the line that repeats it, then the limit lines. A text that is not money (pasted) is
    // refused with the value's box and kept as it is, the user taken back to it: false.
    bool saiDaCaixa(QLineEdit* caixa);
    bool saiDaCaixaAtual();
    void gravar();
    // A box left holding what is not money keeps the window open, as a refused row does.
    bool podeFechar() override;

    const educacao::LayoutEducacao& layout_;
    std::array<MatrizLinhas, 7> matrizes_;
    std::array<plataforma::ui::GradeNaoVinculada*, 7> grades_{};
    QHash<QString, QLineEdit*> caixas_;
    comum::CaixasMoeda* filtro_ = nullptr;
    educacao::LinhasECaixas acesso_;
    QPointer<QLineEdit> voltando_;
};
