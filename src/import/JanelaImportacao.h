#pragma once
// The import window every importer shares: the file chooser ("A&brir Arquivo") with the header
// checks against the open bimester, the open body and the importer's kind, the line count, the
// run ("&Importar Arquivo") with its progress ("n de N" and the bar), help 552 and "&Fechar".
// While a file is counted or imported no button acts and the window does not close.
//
// An importer is this window plus its own places (the dialog's title, its kind words and their
// refusal, the log prefix, its layout and hooks, the copy of another body database). The
// generic importer of 32 annexes (frmImpAnexoGenerico) and the dedicated ones are made so.
#include "ExecucaoImportacao.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class JanelaImportacao : public QDialog {
    Q_OBJECT
public:
    explicit JanelaImportacao(QWidget* pai = nullptr);

    QLineEdit* txtLinhas = nullptr;
    QPushButton *cmdAbrir = nullptr, *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;
    QLabel *lblNomeArquivo = nullptr, *lblParcial = nullptr, *Label2 = nullptr, *lblTotal = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void cmdAbrir_Click();
    void cmdOk_Click();

protected:
    // ---- the importer's places
    virtual QString tituloDialogo() const = 0;
    // The header's kind (positions 2-11, trimmed) is one this importer reads.
    virtual bool tipoConfere(const QString& tipo) const = 0;
    virtual QString recusaTipo() const = 0;
    // The header's body code (positions 37-40) is the open body's.
    virtual bool orgaoConfere(const QString& codigo) const;
    // Only a file whose name ends in "txt" is tested and imported; otherwise every file whose
    // name does not end in "mdb" gets the same tests and count as a text file.
    virtual bool soArquivoTexto() const { return false; }
    // A file whose name ends in "mdb": the copy from another body database (the generic window
    // refuses it as it refuses any file that is not a text file).
    virtual void copiaBanco(const QString& arquivo);
    // The run's layout (nullptr: no import runs) and hooks (nullptr: the layout says everything).
    virtual const importacao::LayoutImportacao* layoutDaExecucao() = 0;
    virtual importacao::Importador* importadorDaExecucao() { return nullptr; }
    virtual QString prefixoLog() const = 0;
    // A log of a fixed name, appended to by every run (empty: the prefix and the run's time).
    virtual QString nomeLog() const { return {}; }
    // The box of a file the open step refuses (information, "Erro").
    virtual void recusaArquivo(const QString& texto);
    // The box of a first detail line that is not of type "1".
    virtual QString mensagemSemDados() const { return recusaTipo(); }
    // The entry windows that must close before a run writes (the annex catalogue's).
    virtual QStringList janelasDoAnexo() const = 0;
    // After a run: "Importação efetuada com sucesso." after a run in which no line failed; the
    // window stays ready for the same file again.
    virtual void aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    // The header of the last text file tested.
    const QString& cabecalho() const { return linhaCabecalho_; }

private:
    void ocupa(bool sim);
    void progresso(int linha, int total);
    void repinta(bool agoraMesmo);

    bool ocupado_ = false;
    int totalLinhas_ = 0;
    QString linhaCabecalho_;
    qint64 ultimaPintura_ = 0;
};
