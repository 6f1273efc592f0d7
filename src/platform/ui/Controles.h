#pragma once
// Small helpers with which the windows build their controls in code: every control the
// program names carries that name as its objectName, so tests find it as a user would.
#include <QFont>
#include <QIcon>
#include <QString>
#include <initializer_list>
#include <utility>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace plataforma::ui {
// A push button with its caption ("&Gravar": & marks the shortcut letter) that never turns
// into the dialog's default button by itself; Enter or Space on it, when it has the focus,
// presses it (EnterNoBotao.h).
QPushButton* criaBotao(QWidget* pai, const char* nome, const char* texto);
QPushButton* criaBotao(QWidget* pai, const QString& nome, const QString& texto);
// A control of type T made with `argumentos` (its constructor's: caption, parent…) and named `nome`.
template <class T, class... Argumentos>
T* criaNomeado(const char* nome, Argumentos&&... argumentos)
{
    auto* controle = new T(std::forward<Argumentos>(argumentos)...);
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}
// A label; with a companion control, its shortcut letter moves the focus there.
QLabel* criaRotulo(QWidget* pai, const char* texto, QWidget* companheiro = nullptr);
// A caption that wraps within its column, bold when `negrito` (headings and total lines).
QLabel* criaLegenda(QWidget* pai, const QString& texto, bool negrito,
                    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
// Makes the control's font bold.
void poeNegrito(QWidget* controle);
// Names a window as the program names it (its objectName) and gives it its caption.
void nomeiaJanela(QWidget* janela, const char* nome, const QString& titulo);
// What every window of the program shares, set up once (every window's construction asks for
// it): the program's icon in each window's frame instead of the toolkit's own, and the keys that
// change tabs (AtalhosDeAbas.h).
void preparaJanelas();
// The program's icon: a "T" on the blue of the opening screen.
QIcon IconePrograma();
// A text box with its name and, when `limite` > 0, the most characters it takes.
QLineEdit* criaCaixa(QWidget* pai, const char* nome, int limite = 0);
// A box that only shows what the window put in it: it takes no typing and is painted on the
// grey of the buttons, so it does not look like a box to type in. Its text can still be
// selected and copied.
void mostraSomenteLeitura(QLineEdit* caixa);
// A row of a form: the label, whose shortcut letter moves the focus to the field, and the field.
void linhaFormulario(QFormLayout* formulario, const QString& rotulo, QWidget* campo);
// A row of buttons, pushed to the right unless `aDireita` is false. Null items are skipped.
QHBoxLayout* linhaDeBotoes(std::initializer_list<QWidget*> botoes, bool aDireita = true);
// The bottom line of a statement window: its captions on the left, its buttons pushed to the right.
QHBoxLayout* linhaDeRodape(std::initializer_list<QWidget*> legendas, std::initializer_list<QWidget*> botoes);
// The house font of forms and grids: compact (Arial, or its metric twin Liberation Sans, 7.5
// points), so that captions fit the widths the forms give in twips, as they did on the
// platform the program was first made for.
QFont fonteDaCasa();
// Makes it the application's font: every window and grid made from then on uses it.
void aplicaFonteDaCasa();
// Twips (1440 to the inch) in pixels of the widget's screen.
int twipsParaPixels(int twips, const QWidget* referencia = nullptr);
// A read-only list of rows: whole rows selected one at a time, no row header.
void configuraListaSomenteLeitura(QTableWidget* lista);
// Such a list, named, with its column captions and their widths in twips.
struct ColunaLista {
    const char* titulo;
    int largura;
};
QTableWidget* criaListaSomenteLeitura(QWidget* pai, const char* nome, std::initializer_list<ColunaLista> colunas);
// The buttons of a register window, in the order they stand: "&Novo", "&Ok", "E&xcluir",
// "&Fechar", "&Ajuda".
struct BotoesCadastro {
    QPushButton *novo, *ok, *exclui, *fecha, *ajuda;
};
BotoesCadastro criaBotoesCadastro(QWidget* janela);
// The layout of a register window: its fields on the left, a column of buttons on the right,
// and the list of what is stored below both.
void dispoeCadastro(QWidget* janela, QLayout* campos, std::initializer_list<QPushButton*> botoes, QWidget* lista);
void dispoeCadastro(QWidget* janela, QLayout* campos, const BotoesCadastro& botoes, QWidget* lista);
// The layout of a grid window (or tab page): `principal` (a grid, a tab control) takes the space,
// the widgets of `abaixo` follow it, and a row of `botoes` closes it, pushed to the right when
// `aDireita`. A null item is skipped.
void dispoeGrade(QWidget* janela, QWidget* principal, std::initializer_list<QWidget*> abaixo,
                 std::initializer_list<QWidget*> botoes, bool aDireita = true);

// The hourglass pointer for as long as it lives: the arrow comes back however the work ends.
class Ampulheta {
public:
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta&) = delete;
    Ampulheta& operator=(const Ampulheta&) = delete;
};
}  // namespace plataforma::ui
