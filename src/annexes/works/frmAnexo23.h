#pragma once
// Anexo 23: the public works of the bimester, each with its contracted services, the amendments
// and follow-ups of each service and the photos of each follow-up, one grid per level on five
// tabs. The window (tabs, heading labels, buttons) is here and in frmAnexo23.cpp; each grid's
// columns and rules are in its own file (Anexo23Obras.cpp, Anexo23Contratadas.cpp,
// Anexo23Acompanhamento.cpp, Anexo23Fotos.cpp).
#include "annexes/comum/RegistroEmAbas.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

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

    VinculoTabela vinculoObras() const;
    VinculoTabela vinculoServicos() const;
    VinculoTabela vinculoAditivos() const;
    VinculoTabela vinculoAcompanhamentos() const;
    VinculoTabela vinculoFotos() const;

    void ligaObras();
    void ligaServicos();
    void ligaAditivos();
    void ligaAcompanhamentos();
    void ligaFotos();

    // The tab switch proper; a switch asked from inside it runs once it is done.
    void trocaAba(int aba);
    void cabecalhoDoServico(QLabel* obra, QLabel* servico, QLabel* contratada, QLabel* licitacao);

    // Photos: the dialog's choice, the bytes a photo row stores, the preview file.
    void escolheFoto();
    plataforma::db::Valor bytesDaFoto() const;
    void ExtraiFoto();

    bool trocando_ = false;
    int abaPendente_ = -1;
};

// What the shared row convention of the window's grids takes as data.
namespace anexo23 {
// Required cells, in the order they are checked: the first blank one shows its text
// (Mensagem), gives the grid the focus and refuses the row.
using Obrigatorias = QList<std::pair<int, const char*>>;
bool RecusaVazia(plataforma::ui::GradeNaoVinculada* grade, const Obrigatorias& colunas);
// Refuses the row with `texto` (Mensagem, focus back to the grid).
bool Recusa(plataforma::ui::GradeNaoVinculada* grade, const QString& texto);
// Whether a heading label's key is a number (a parent row was chosen).
bool Numerico(const QString& texto);
// A parent key as a heading label carries it: blank (no parent row) or anything but a number
// reads as key 0, which no row has.
qint64 Chave(const QString& texto);

// The columns of a grid that take more than the apostrophe filter.
struct Digitacao {
    QList<int> datas = {};    // typed as digits, "/" added (TeclaNumero, IncluiBarraData); FormataData when left
    QList<int> moedas = {};   // TeclaValor; FormataValor when left
    QList<int> numeros = {};  // TeclaNumero
};
// KeyPress and CellEdited of a grid: Backspace passes, the apostrophe is dropped everywhere, the
// columns of `d` take their own keys and are formatted when left; `depois` handles the rest.
void LigaDigitacao(GradeTabela& nivel, const Digitacao& d, std::function<void(int coluna)> depois = {});
// BeforeRowDelete of a parent row: each query (one "?", the row's key) that finds a child shows
// its text and keeps the row; then "Confirma a Exclusão da Linha ?". A query that fails keeps
// the row too.
void ExclusaoSemFilhos(GradeTabela& nivel, const QList<std::pair<QString, QString>>& filhos);
}  // namespace anexo23
