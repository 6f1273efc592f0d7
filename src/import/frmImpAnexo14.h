#pragma once
// Anexo 14 commitment import: commitments (record 1), payments (2), commitment annulments (3),
// payment annulments (4) from a commitment file ("EMPENHO"), and reinforcements (5) from a
// reinforcement file ("REFORÇO"), whose lines before its first reinforcement are passed over.
// The copy from another body database takes every bimester's rows with their keys.
#include "ApoioDaExecucao.h"
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

#include <QHash>
#include <optional>
#include <string>

class QLabel;

class frmImpAnexo14 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo14(QWidget* pai = nullptr);

    QLabel *Label10 = nullptr, *Label1 = nullptr, *Label8 = nullptr;

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    // "" the first time the key is seen in this window, then how many times it was seen before.
    QString ChecaObCheque(const QString& chave);
    // The invoice integration is on (a body record without the flag counts as on); keeps the CNPJ.
    bool LeIntegracao();
    // Asks the tax authority's invoice service for the authenticator key of the last payment read.
    void ChecaWebService();
    const QString& chaveAutenticadora() const { return chaveAutenticadora_; }

protected:
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    bool passaPor(const QByteArray& linha) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    CaixaDeFalha caixaDeFalha() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool reforco_ = false;
    QString tipoDocumento_;  // the commitment's document type as the checks left it
    QHash<QString, int> vistos_;
    // The run's statements, next keys and texts of the line in UTF-8.
    importacao::ApoioDaExecucao apoio_;
    // What the checks of a payment found, for its write right after them: the commitment's key
    // and the account's (a write not right after its checks looks them up itself).
    struct Achados {
        std::optional<qint64> empenho, conta;
    };
    importacao::AchadoDaLinha<Achados> achados_;
    std::string natureza_;  // a piece of the expenditure nature in UTF-8
    // The expenditure nature's registries, read once per run (no import writes them).
    importacao::ChavesDaExecucao categorias_, grupos_, modalidades_, elementos_;
    // The last payment read, for the invoice service.
    struct Pagamento {
        QString numero, serie, modelo, emissao, valor, documento;
    } pagamento_;
    QString cnpj_, chaveAutenticadora_, situacaoChave_;
};
