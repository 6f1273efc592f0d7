#pragma once
// One responsible person of the open bimester on a tab of the configuration window: the
// fields of one row of its table (tabResponsavelInformacao, …Preenchimento, …Contabilidade),
// made, loaded, emptied and read for the save from one description per field.
//
//     new PainelResponsavel("tabResponsavelInformacao", {
//         {&txtINome, "txtINome", "&Nome:(*)", "Nome", 100},
//         {&txtICPF, "txtICPF", "C&PF:(*)", "CPF", 14, CampoPessoa::Cpf},
//         {&cmbFuncao, "cmbFuncao", "F&unção:", "Funcao", 0, CampoPessoa::Texto, {"GOVERNADOR", …}},
//     }, pai);
#include "platform/db/Recordset.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <variant>

class QComboBox;
class QLineEdit;
namespace plataforma::db { class Banco; }

// Selects the first item that contains the text (any letter case); an empty text clears the
// choice and a text no item contains leaves it as it was.
void SelecionaPorTexto(QComboBox* lista, const QString& texto);

struct CampoPessoa {
    enum Tipo { Texto, Cpf, Data };
    std::variant<QLineEdit**, QComboBox**> controle;   // the window's member, set when the field is made
    const char* nome;      // objectName, the Part's control name
    const char* rotulo;    // its label ("&" marks the shortcut letter)
    const char* coluna;    // the table column it holds
    int limite = 0;        // most characters of a text box
    Tipo tipo = Texto;     // Cpf: shown 000.000.000-00, stored as digits; Data: dd/mm/yyyy
    QStringList itens = {};   // the items of a list
};

class PainelResponsavel : public QWidget {
public:
    PainelResponsavel(QString tabela, QList<CampoPessoa> campos, QWidget* pai = nullptr);

    const QString& tabela() const { return tabela_; }
    // Empties every box and clears every list's choice.
    void limpa();
    // Shows the first row of the person's table for the bimester (every row when `bim` is empty)
    // and gives that row (nullopt, fields untouched, when there is none). A failure throws.
    std::optional<plataforma::db::Recordset> carrega(const plataforma::db::Banco& banco, const QString& bim);
    // The columns and the values the save writes: text with "´" for "'", a CPF as its digits,
    // a date as a date (Null when no digit was typed). A date that does not exist throws.
    QStringList colunas() const;
    QList<plataforma::db::Valor> valores() const;

private:
    void saiCpf(QLineEdit* caixa);

    QString tabela_;
    QList<CampoPessoa> campos_;
    QList<QWidget*> controles_;
};
