#pragma once
// Picks a picture file (a follow-up photo of a public work) from the machine's folders and
// shows it before handing it over. "&Salvar" gives the path to the opener, writes
// "Foto em Anexo" into column 5 of its photo row and makes its grid commit that row.
#include "AlvoLinha.h"

#include "core/DialogoAoAbrir.h"
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

class frmLocalizarFigura : public DialogoAoAbrir {
    Q_OBJECT
public:
    explicit frmLocalizarFigura(QWidget* pai = nullptr);

    // in: the picture shown at the opening ("" for none)
    QString caminhoFoto;
    // The opener's photo row and where it keeps the chosen path.
    AlvoLinha* alvo = nullptr;
    QString* caminhoDoChamador = nullptr;

    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLineEdit* txtFigura = nullptr;
    QLabel* imgFotoObra = nullptr;
    QPushButton *cmdOK = nullptr, *cmdFechar = nullptr;

    QString pasta() const { return pasta_; }
    // The folder list moves to `caminho`; an unreadable folder leaves everything as it was.
    void mudaPasta(const QString& caminho);
    // A file of the list is clicked.
    void escolheArquivo(const QString& nome);
    void Salvar();

protected:
    void aoAbrir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mudaDrive();
    bool mostra(const QString& caminho);
    QFileSystemModel* modelo_ = nullptr;
    QString pasta_;
};
