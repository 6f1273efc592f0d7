/*
 * Filters keys, checks edited cells and builds the column declarations shared by the unit and
 * manager grids. The checks work on the grid they are given and keep nothing between calls. The
 * column builders return pieces that a grid's declaration joins in order, and that order must
 * match the enums in the header, since the handlers address cells by those numbers. For budget
 * units BimestreEId fills columns 1 and 2, CodigoNomeECnpj 3 to 5, SituacaoENorma 6 to 8 and
 * ColunasEndereco 9 to 15.
 */
#include "Anexo42Colunas.h"

#include "annexes/comum/RegistroEmAbas.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QRegularExpression>
#include <algorithm>

namespace anexo42 {

void FiltraTeclaEstrutura(plataforma::ui::GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> numeros,
                          std::initializer_list<int> datas)
{
    if (tecla == 8) return;
    const int c = grade->coluna();
    // Dates are looked up first, so a column named in both lists is treated as a date.
    if (std::find(datas.begin(), datas.end(), c) != datas.end())
        TeclaDataNaGrade(grade, tecla);
    else if (std::find(numeros.begin(), numeros.end(), c) != numeros.end())
        TeclaNumero(tecla);
    else
        BloqueiaApostrofo(tecla);
}

void ConfereCnpj(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    const QString texto = TextoCampo(grade->valor(coluna));
    if (texto.isEmpty()) return;
    // ValidaCNPJ answers with a text, and an empty one means the number was refused.
    if (!ValidaCNPJ(texto).isEmpty()) {
        grade->setValor(coluna, FormataCpfCnpj(texto, true));
        return;
    }
    Mensagem(QStringLiteral("Informe o CNPJ Correto."));
    grade->setFocus();
}

void ConfereCpf(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    static const QRegularExpression mascarado(QStringLiteral("^\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}$"));
    const QString texto = TextoCampo(grade->valor(coluna));
    // The masked form must leave here: it has 14 characters, and the length test below would empty
    // it. That test counts characters, not digits, so 10 or 12 of them clear the cell.
    if (texto.isEmpty() || mascarado.match(texto).hasMatch()) return;
    grade->setValor(coluna, texto.size() == 11 ? FormataCpfCnpj(texto, true) : QString());
}

bool RecusaDataInvalida(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    const QVariant celula = grade->valor(coluna);
    // An empty cell is not refused here; the column's obrigatoria message covers a missing date.
    if (CelulaVazia(celula) || DataDaCelula(celula)) return false;
    Mensagem(QStringLiteral("Data Inválida."));
    grade->setColuna(coluna);
    grade->setFocus();
    return true;
}

QList<plataforma::ui::ItemLista> ItensIguais(std::initializer_list<const char*> textos)
{
    QList<plataforma::ui::ItemLista> itens;
    for (const char* t : textos) itens << plataforma::ui::ItemLista{QString::fromUtf8(t), QString::fromUtf8(t)};
    return itens;
}

QList<ColunaNivel> ColunasEndereco()
{
    using C = ColunaNivel;
    // These seven columns take positions 9 to 15 in the budget unit and manager enums and 12 to 18
    // in the management unit one. Reordering them shifts all three enums.
    return {C::texto(QStringLiteral("Logradouro"), QStringLiteral("Logradouro"), 2000, 50),
            C::texto(QStringLiteral("Bairro"), QStringLiteral("Bairro"), 2000, 50),
            C::texto(QStringLiteral("Numero"), QStringLiteral("Número"), 800, 10),
            C::texto(QStringLiteral("Complemento"), QStringLiteral("Complemento"), 2000, 100),
            C::texto(QStringLiteral("CEP"), QStringLiteral("Cep"), 800, 10),
            C::texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"), 2000, 50),
            C::texto(QStringLiteral("UF"), QStringLiteral("UF"), 500, 2)};
}

QList<ColunaNivel> CodigoNomeECnpj(int larguraCodigo, const QString& faltaCodigo, const QString& coluna, const QString& titulo)
{
    using C = ColunaNivel;
    return {C::texto(QStringLiteral("CodInstitucional"), QStringLiteral("Classificação Institucional"), larguraCodigo, 10)
                .obrigatoria(faltaCodigo),
            C::texto(coluna, titulo, 5000, 100).obrigatoria(QStringLiteral("Digite o nome da Unidade Gestora.")),
            C::texto(QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 1800, 14)};
}

QList<ColunaNivel> SituacaoENorma()
{
    using C = ColunaNivel;
    // The norm and its date share one message, so either one missing gives the same text.
    const QString falta = QStringLiteral("Digite a Norma/Data de regulamentação.");
    return {C::lista(QStringLiteral("Situacao"), QStringLiteral("Situação"), 800, ItensIguais({"Ativa", "Inativa"})),
            C::texto(QStringLiteral("Norma"), QStringLiteral("Norma de Criação"), 1500, 20).obrigatoria(falta),
            C::data(QStringLiteral("DataNorma"), QStringLiteral("Data Norma"), 1000).com(transforma::dataOuNulo).obrigatoria(falta)};
}

QList<ColunaNivel> BimestreEId(const QString& titulo, const QString& id, std::function<plataforma::db::Valor()> bimestre,
                               NumeracaoChave numeracao)
{
    // The bimester arrives as a function and is not called here, so declaring the columns does not
    // fix its value.
    return {ColunaNivel::interna(QStringLiteral("BimReferencia"), titulo, 1500).comTamanho(10).fixo(std::move(bimestre)),
            ColunaNivel::id(id, numeracao)};
}

QString AvisoResponsaveisJuntos()
{
    return QStringLiteral("Essa exclusão implicará na exclusão dos dados do Responsável por essa unidade!");
}

QVariant InteiroOuNulo(const QVariant& celula, const CelulasLinha&)
{
    // The conversion's success decides, not the number: "0" stays 0, " 12 " gives 12, while an
    // empty cell or "1,5" gives Null.
    bool ok = false;
    const qlonglong n = TextoCampo(celula).trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace anexo42
