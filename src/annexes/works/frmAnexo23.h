#pragma once
// Anexo 23: the public works of the bimester, each with its contracted services, the amendments
// and follow-ups of each service and the photos of each follow-up, one grid per level on five
// tabs. The window (tabs, heading labels, buttons) is here and in frmAnexo23.cpp; each grid's
// rules are in its own file (Anexo23Obras.cpp, Anexo23Contratadas.cpp, Anexo23Acompanhamento.cpp,
// Anexo23Fotos.cpp), with its columns, but for the works' and the services', which the copy of
// the previous bimester reads too (NiveisObras.cpp).
#include "NiveisObras.h"
#include "annexes/comum/RegistroEmAbas.h"

#include <QString>

class QLabel;
class QPushButton;

class frmAnexo23 : public RegistroEmAbas {
    Q_OBJECT
public:
    explicit frmAnexo23(QWidget* pai = nullptr);

    // Tabs and levels, in the order of the tabs.
    enum Aba { AbaObras = 0, AbaServicos = 1, AbaAditivos = 2, AbaAcompanhamento = 3, AbaFotos = 4 };

    plataforma::ui::GradeNaoVinculada *GridAnexo = nullptr, *GridServicos = nullptr, *GridAditivos = nullptr,
                                      *GridAcompanha = nullptr, *GridFotos = nullptr;
    QPushButton* cmdOutroBim = nullptr;
    QLabel* lblObraS = nullptr;
    QLabel *lblObraAd = nullptr, *lblServicoAd = nullptr, *lblContratadaAd = nullptr, *lblLicitacaoAd = nullptr;
    QLabel *lblObraA = nullptr, *lblServicoAc = nullptr, *lblContratadaAc = nullptr, *lblLicitacaoAc = nullptr;
    QLabel *lblObraF = nullptr, *lblAcompanhamento = nullptr;

    // The picture file chosen in the picture dialog for the photo row that is pending, as that
    // row holds it ("" when none): it goes with the row when the row is stored or abandoned.
    QString caminhoFoto() const;

    void FormataGrid();
    void PreencheGrid();
    void FormataGridServicos();
    void PreencheGridServicos(const QString& idObra);
    void FormataGridAditivos();
    void PreencheGridAditivos(const QString& idServico);
    void FormataGridAcompanha();
    void PreencheGridAcompanha(const QString& idServico);
    void FormataGridFotos();
    void PreencheGridFotos(const QString& idAcompanhamento);

    // "&Importar do Bimestre Anterior".
    void ImportaBimestreAnterior();

    // The parent key a heading label carries (empty while no parent row was current).
    static QString Tag(const QLabel* rotulo);

protected:
    void aoMudarAba(int aba) override;

private:
    GradeTabela& obras() const { return nivel(AbaObras); }
    GradeTabela& servicos() const { return nivel(AbaServicos); }
    GradeTabela& aditivos() const { return nivel(AbaAditivos); }
    GradeTabela& acompanhamentos() const { return nivel(AbaAcompanhamento); }
    GradeTabela& fotos() const { return nivel(AbaFotos); }

    // Each grid's columns, declared once: what it shows, where each is stored, what the insert
    // alone writes, which cells must be filled.
    DeclaracaoNivel declaracaoObras() const;
    DeclaracaoNivel declaracaoServicos() const;
    DeclaracaoNivel declaracaoAditivos() const;
    DeclaracaoNivel declaracaoAcompanhamentos() const;
    DeclaracaoNivel declaracaoFotos() const;

    void ligaObras();
    void ligaServicos();
    void ligaAditivos();
    void ligaAcompanhamentos();
    void ligaFotos();

    // A parent key as a heading label carries it, as a child row stores it and a child list is
    // found by: blank (no parent row) or anything but a number reads as key 0, which no row has.
    static qint64 Chave(const QString& tag);
    // The parent key `rotulo` carries, as a child row's insert writes it.
    static anexo23::Fornecedor chaveDe(const QLabel* rotulo);
    // The hidden column of a child grid that holds its parent's key, the key `rotulo` carries,
    // written by the insert only.
    static ColunaNivel colunaDoPai(const QString& nome, const QString& titulo, int tamanho, const QLabel* rotulo);
    // The hidden column of the row's bimester, written by the insert only.
    ColunaNivel colunaDoBimestre(const QString& titulo, int tamanho) const;
    // Whether the label's key is a number: a parent row was chosen.
    static bool PaiEscolhido(const QLabel* rotulo);
    // The row check a child level runs first: while no parent row was chosen the row is refused
    // with `aviso`.
    void exigePai(GradeTabela& nivel, const QLabel* rotulo, const QString& aviso);

    // The tab switch proper; a switch asked from inside it runs once it is done.
    void trocaAba(int aba);
    // The name of the work current on the works tab, as its grid holds it.
    QString nomeDaObra() const;
    void cabecalhoDoServico(QLabel* obra, QLabel* servico, QLabel* contratada, QLabel* licitacao);

    // Photos: the dialog's choice, the bytes a photo row stores, the preview file.
    void escolheFoto();
    plataforma::db::Valor bytesDaFoto() const;
    void ExtraiFoto();

    bool trocando_ = false;
    int abaPendente_ = -1;
};
