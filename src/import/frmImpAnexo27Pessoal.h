#pragma once
// Anexo 27 payroll import: posts (record 2), workplaces (3), functional levels (4), persons (7)
// and payroll rows (8) of the open bimester. Five questions say which of the bimester's tables
// to empty first; a line is refused at its first failed check, logged with the check's own text.
// Text files only: it copies from no database.
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"
#include "ValoresDaLinha.h"

#include <QList>
#include <array>
#include <string>

namespace plataforma::db {
class InstrucaoPreparada;
}

class frmImpAnexo27Pessoal : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo27Pessoal(QWidget* pai = nullptr);

    // The line's checks, stopping at the first that fails (logged): 0 when the line may be
    // written, its record type when refused.
    int CriticaLinha(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r);
    // A row of the bimester in any of the five tables.
    bool ExisteMovimento() const;

protected:
    bool tipoConfere(const QString& tipo) const override { return tipo.toUpper() == u"PESSOAL"; }
    bool orgaoConfere(const QString& codigo) const override;
    void recusaArquivo(const QString& texto) override;
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override { return CriticaLinha(e, r); }
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    CaixaDeFalha caixaDeFalha() const override;

private:
    // The five questions, each "Sim" emptying its table's bimester.
    void perguntaSubstituicoes(const QByteArray& cabecalho);

    // Read when the run starts (after the questions), with what the run writes added.
    importacao::ChavesDaExecucao tiposCargo_, pessoas_, cargos_, niveis_, lotacoes_, formasIngresso_, formasAfastamento_;
    qint64 proximoMovimento_ = 1;
    // By record type: the positions of the fields its checks and writes read, and its statement.
    std::array<QList<int>, 9> posicoes_;
    std::array<plataforma::db::InstrucaoPreparada*, 9> instrucoes_{};
    // The UTF-8 of the line's text fields (by their position in the record), bound as it is,
    // and the CPF as text for its check and its message: made again line after line in place.
    std::array<importacao::TextoUtf8, 16> utf8_;
    QString cpf_;
    std::array<std::string, 2> datas_;  // the dates of the line, as the row stores them
    QByteArray bimestre_;                           // the open bimester, in UTF-8
    int nascimento_ = -1, admissao_ = -1, afastamento_ = -1;  // the dates' positions in their records
    // A text field as the row stores it (SemApostrofoUtf8), in the field's own buffer.
    QByteArrayView texto(const importacao::RegistroLido& r, int campo);
    // The same for a CPF, kept also as text in cpf_.
    QByteArrayView cpfDaLinha(const importacao::RegistroLido& r, int campo);
};
