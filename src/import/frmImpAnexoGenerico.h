#pragma once
// The one import window of 32 annexes. The menu hands it the annex number (setAnexo) and may
// set its caption; the user picks a text file, the window tests its header against the annex,
// the open bimester and body, counts its lines, and its import button runs the annex's layout.
#include "JanelaImportacao.h"
#include "core/Janelas.h"

class frmImpAnexoGenerico : public JanelaImportacao, public ImportadorDeAnexo {
    Q_OBJECT
public:
    explicit frmImpAnexoGenerico(QWidget* pai = nullptr);

    // The annex; the menu hands its number as text.
    int Tag = 0;
    void setAnexo(const QString& anexo) override { Tag = anexo.toInt(); }

    // The kind test: the header's positions 2-11 against "ANEXO" and the annex in two digits.
    bool CriticaAnexo() const;

protected:
    QString tituloDialogo() const override;
    bool tipoConfere(const QString& tipo) const override;
    QString recusaTipo() const override;
    bool soArquivoTexto() const override { return true; }
    const importacao::LayoutImportacao* layoutDaExecucao() override;
    QString prefixoLog() const override { return QStringLiteral("DF"); }
    QString mensagemSemDados() const override;
    QStringList janelasDoAnexo() const override;
    void aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas) override;
};
