/*
 * Sets up one search dialog for five code tables. Each row of Seletores holds the names and texts
 * of one picker, definicao() turns it into a DefinicaoBusca, and the five classes differ in
 * nothing but the row they pass. CriaSeletorVeiculo chooses the class from the vehicle grid's
 * column, and the choice travels back through `entrega` into the row of the opener.
 */
#include "SeletoresVeiculo.h"

namespace {
QString Txt(const char* t) { return QString::fromUtf8(t); }

struct Seletor {
    const char* nome;
    const char* titulo;
    const char* tabela;
    const char* campoNome;
    const char* campoCodigo;
    const char* caixa;
    const char* rotulo;
    const char* tituloCodigo;
    const char* tituloNome;
    int coluna;   // vehicle grid column of the code; the name goes in the next one
};

// The constructors below address these rows by index, so their order must not change alone. The
// last number has to match the class's case in CriaSeletorVeiculo: the switch decides which picker
// opens, this number where its choice is written.
const Seletor Seletores[] = {
    {"frmAnexo28Especie", "Anexo 28 - Espécies de Veículos", "tabAnexo28Especie", "especie", "idEspecie", "txtEspecie",
     "Espécie:", "Cód. Espécie", "Espécie", 6},
    {"frmAnexo28TipoVeiculo", "Anexo 28I - Tipo de Veículos", "tabAnexo28TipoVeiculo", "TipoVeiculo", "idTipoVeiculo",
     "txtTipoVeiculo", "Tipo Veículo:", "Cód. Tipo Veículo", "Tipo Veículo", 8},
    {"frmAnexo28MarcaModelo", "Anexo 28 - Marca/Modelo de Veículos", "tabAnexo28MarcaModelo", "MarcaModelo",
     "idMarcaModelo", "txtMarcaModelo", "Marca/Modelo:", "Cód. Marca/Modelo", "Marca/Modelo", 10},
    {"frmAnexo28Combustivel", "Anexo 28 - Combustíveis de Veículos", "tabAnexo28Combustivel", "Combustivel",
     "idCombustivel", "txtCombustivel", "Combustível:", "Cód. Combustível", "Combustível", 15},
    {"frmAnexo28Categoria", "Anexo 28 - Categorias de Veículos", "tabAnexo28Categoria", "categoria", "idCategoria",
     "txtCategoria", "Categoria:", "Cód. Categoria", "Categoria", 18},
};

DefinicaoBusca definicao(const Seletor& s)
{
    DefinicaoBusca d;
    d.nome = Txt(s.nome);
    d.titulo = Txt(s.titulo);
    d.nomeGrade = Txt("Grid");
    // Opening lists the whole table as the database gives it; a search orders by code.
    const QString tabela = Txt("SELECT %1, %2 FROM %3").arg(Txt(s.campoCodigo), Txt(s.campoNome), Txt(s.tabela));
    d.consultaInicial = tabela;
    d.consultaBusca = tabela;
    // The text is looked for in the name and in the code, so that a code typed into the vehicle
    // row's cell, which opens this search with it, finds its line too.
    d.filtros = {{Txt(s.rotulo), Txt(s.caixa),
                  Txt("(CAST(%1 AS TEXT) || ' ' || %2)").arg(Txt(s.campoCodigo), Txt(s.campoNome)), true}};
    d.ordem = Txt(s.campoCodigo);
    d.colunas = {{Txt(s.tituloCodigo), 1200}, {Txt(s.tituloNome), 6200}};
    // Copied so that the lambda, which outlives this call, holds the number itself.
    const int coluna = s.coluna;
    // Writes nothing unless the opener has set both `anexo` and `alvo`. For the type picker the
    // code goes into column 8 and the name into 9; value() gives an empty QVariant if the chosen
    // line has fewer entries.
    d.entrega = [coluna](DialogoBusca& b, const QList<QVariant>& escolhida) {
        if (b.anexo != 28 || !b.alvo) return;
        b.alvo->setValor(coluna, escolhida.value(0));
        b.alvo->setValor(coluna + 1, escolhida.value(1));
    };
    return d;
}
}  // namespace

frmAnexo28Especie::frmAnexo28Especie(QWidget* pai) : DialogoBusca(definicao(Seletores[0]), pai) {}
frmAnexo28TipoVeiculo::frmAnexo28TipoVeiculo(QWidget* pai) : DialogoBusca(definicao(Seletores[1]), pai) {}
frmAnexo28MarcaModelo::frmAnexo28MarcaModelo(QWidget* pai) : DialogoBusca(definicao(Seletores[2]), pai) {}
frmAnexo28Combustivel::frmAnexo28Combustivel(QWidget* pai) : DialogoBusca(definicao(Seletores[3]), pai) {}
frmAnexo28Categoria::frmAnexo28Categoria(QWidget* pai) : DialogoBusca(definicao(Seletores[4]), pai) {}

// The caller may own the result through a smart pointer even though it has a parent: a Qt object
// deleted first takes itself off its parent's list.
DialogoBusca* CriaSeletorVeiculo(int coluna, QWidget* pai)
{
    switch (coluna) {
    case 6: return new frmAnexo28Especie(pai);
    case 8: return new frmAnexo28TipoVeiculo(pai);
    case 10: return new frmAnexo28MarcaModelo(pai);
    case 15: return new frmAnexo28Combustivel(pai);
    case 18: return new frmAnexo28Categoria(pai);
    default: return nullptr;
    }
}
