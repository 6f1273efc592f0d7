#pragma once
// The older personnel import: persons (record 1) and the bimester's personnel movement (record
// 2) into the older personnel tables, from a text file of kind "PESSOAL"; or, from a database
// file, the personnel tables of another body database or of an older personnel-collection
// database. No menu opens it.
#include "ApoioDaExecucao.h"
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

class frmImpAnexo18 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo18(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    QString nomeLog() const override;
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

private:
    importacao::ChavesDaExecucao cargos_, lotacoes_, niveis_;
    // The run's statements and texts of the line in UTF-8.
    importacao::ApoioDaExecucao apoio_;
};
