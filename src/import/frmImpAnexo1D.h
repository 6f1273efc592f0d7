#pragma once
// Anexo 01 expenditure import: the bimester's programmes, projects and activities, institutional
// units (records 1 to 3, into their registries) and expenditure lines (record 4, examined line by
// line); a run in which no line failed rebuilds the bimester's Anexo 02.
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

#include <QHash>
#include <QList>
#include <string>

class frmImpAnexo1D : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo1D(QWidget* pai = nullptr);

    // The checks of an expenditure line (record 4; every other record passes): one log line per
    // failure, the code of the last one.
    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    // The bimester's Anexo 02 made again from its expenditure lines (inside the run).
    static void importaanexo02();

protected:
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    void conclui(importacao::ExecucaoImportacao&) override { importaanexo02(); }
    void aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas) override;

private:
    void gravaRegistro(const QString& tabela, const QStringList& colunasChave, const QStringList& chave,
                       const QString& descricao);
    void leRegistros();
    void perguntaLeiauteAntigo(const importacao::RegistroLido& r);
    void gravaDespesa(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r);

    // What the checks look up, read at the start of each run.
    static constexpr auto Codigo = importacao::ChavesDaExecucao::Forma::Codigo;
    importacao::ChavesDaExecucao categorias_{Codigo}, grupos_{Codigo}, modalidades_{Codigo}, elementos_{Codigo}, funcoes_{Codigo},
        subfuncoes_{Codigo}, fontes_{Codigo}, projetos_{Codigo}, institucionais_{Codigo}, linhas_{Codigo};
    // The bimester's registry rows (programmes, projects, units) by their code, read when the run
    // starts and kept as it writes them.
    QHash<QString, QList<qint64>> linhasDosRegistros_;
    // Where the expenditure record's fields are in the run's layout, found when the run starts.
    QList<int> posicoes_;
    QByteArray bimestre_;  // the open bimester, in UTF-8
    // Each key field in UTF-8, reused line after line.
    std::string utf8_[10];
};
