/*
 * Declares a list grid over tabAnexo37Movimento whose new rows are numbered by the database. The
 * base class gets the columns and the key name; after a save, the hook at the end of the
 * constructor copies the generated id into a row that has none.
 */
#include "frmAnexo37.h"

#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"
#include "platform/ui/BufferLinha.h"

using plataforma::ui::BufferLinha;

frmAnexo37::frmAnexo37(QWidget* pai)
    : ListaDeMetas(pai, "frmAnexo37", QStringLiteral("Anexo 37 - Demonstrativo De Riscos Fiscais E Providências"),
                   QStringLiteral("DEMONSTRATIVO DE RISCOS FISCAIS E PROVIDÊNCIAS"),
                   QStringLiteral("LRF, art. 4°, § 3° c/c Resolução Vesk/LU n° 036/2005, art. 2°, inciso II, alínea “b”. "),
                   10037)
{
    enum { ColId = 1, ColBim, ColRiscos, ColValor1, ColProvidencias, ColValor2 };
    using C = ColunaNivel;
    // Initial value of both money columns, written as the user would type it.
    const QVariant zero = QStringLiteral("0,00");
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo37Movimento")};
    d.colunas = {
        // The database numbers a new row: the insert leaves the id out and the row takes the one given.
        C::interna(QStringLiteral("id"), {}, 500).como(MatrizLinhas::Campo::Inteiro).soNaAtualizacao(),
        C::interna(QStringLiteral("BimReferencia"), {}, 500).guardadaEm(QStringLiteral("bimreferencia"))
            .fixo([this] { return plataforma::db::Valor(contexto().BimReferencia); }).soNaInclusao(),
        C::texto(QStringLiteral("riscos"), QStringLiteral("RISCOS FISCAIS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
        C::moeda(QStringLiteral("valor1"), QStringLiteral("VALOR"), 2000).comPadrao(zero),
        C::texto(QStringLiteral("Providencias"), QStringLiteral("PROVIDÊNCIAS"), 3000, 15).comEstilo(QStringLiteral("Cinza")),
        C::moeda(QStringLiteral("valor2"), QStringLiteral("VALOR"), 2000).comPadrao(zero),
    };
    // The key must be the database's own id, since later updates and deletions find the row by it.
    liga(std::move(d), QStringLiteral("id"));
    // An updated row already has its id and is left alone. A new one takes ultimoId, which must be
    // read before another insert on the same connection replaces it.
    nivel().aposGravar = [this](BufferLinha& b) {
        if (b.valor(ColId).toString().isEmpty()) b.setValor(ColId, contexto().BancoOrgao.ultimoId());
    };
}
