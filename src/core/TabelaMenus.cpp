// The menu tree and what every item does. Windows of later versions are named here already;
// until they are registered (Janelas.h) their items answer with an information box.
#include "Menus.h"

#include "CatalogoAnexos.h"
#include "PerfilOrgao.h"

namespace {
using C = Checagem;
using A = AcaoMenu;
using R = RotinaMenu;

// A separator takes an index in its array like any other item, so ItemDaTabela can find it too.
// Action and check are not set here and keep the defaults of ItemMenu.
ItemMenu sep(const char* arranjo, int indice, bool desligado = false)
{
    ItemMenu i;
    i.arranjo = QString::fromLatin1(arranjo);
    i.indice = indice;
    i.legenda = QStringLiteral("-");
    i.desligado = desligado;
    return i;
}
// The other builders that start from nothing but text end up here; only sep fills an item by
// itself. For a Submenu action the `janela` argument is not a window but the array key of the
// child items: "G1" on item G 0 leads to the items whose arranjo is "G1". Captions are read as
// UTF-8 because they hold accented letters, while array keys are plain ASCII.
ItemMenu item(const char* arranjo, int indice, const char* legenda, C c, A a, const char* janela = "",
              const char* parametro = "", const char* titulo = "")
{
    ItemMenu i;
    i.arranjo = QString::fromLatin1(arranjo);
    i.indice = indice;
    i.legenda = QString::fromUtf8(legenda);
    i.checagem = c;
    i.acao = a;
    i.janela = QString::fromUtf8(janela);
    i.parametro = QString::fromUtf8(parametro);
    i.titulo = QString::fromUtf8(titulo);
    return i;
}
// The window stays empty, which makes janelas() report none for the item. A routine that does open
// a window has to be wrapped in comJanela.
ItemMenu especial(const char* arranjo, int indice, const char* legenda, C c, R rotina)
{
    ItemMenu i = item(arranjo, indice, legenda, c, A::Especial);
    i.rotina = rotina;
    return i;
}
// A routine of the main window that opens a window of a subsystem above the core.
ItemMenu comJanela(ItemMenu i, const char* janela)
{
    // Filling the name is what makes janelas(), and through it JanelasDaTabela(), report the
    // window of a routine item. The action stays Especial, so the routine still decides what
    // happens; Backup with "frmBackup" is the case in this table.
    i.janela = QString::fromLatin1(janela);
    return i;
}
// An entry item whose window the annex's layout for the body picks (Anexos 11, 16, 17).
ItemMenu conforme(ItemMenu i, int anexo)
{
    // The item keeps a pointer into the catalogue, not a copy, so the catalogue entry must live as
    // long as the table. The annex number must exist there and have at least one window, since
    // both are used at once.
    i.leiaute = &AnexoDoCatalogo(anexo)->janelas.first();
    // Gives code that reads `janela` directly a usable name. janelas() and janelaDoOrgao() go by
    // `leiaute` whenever it is set, so this default does not decide which window a body gets.
    i.janela = i.leiaute->padrao;
    return i;
}
ItemMenu desligado(const char* arranjo, int indice, const char* legenda)
{
    // The action is Especial but no routine is chosen, so `rotina` keeps its default and the item
    // depends on being flagged off. With an empty window it adds nothing to JanelasDaTabela().
    ItemMenu i = item(arranjo, indice, legenda, C::Nenhuma, A::Especial);
    i.desligado = true;
    return i;
}
// Report items: the caption the shared report dialog receives.
ItemMenu rel(const char* arranjo, int indice, const char* legenda, const char* titulo, C c = C::P05)
{
    // The dialog's caption travels in `parametro`, the seventh argument of item(), and `titulo`
    // stays empty. All these items share the window "frmRelatorios", so that text is what tells
    // one report from another. The check is P05 unless the caller passes its own.
    return item(arranjo, indice, legenda, c, A::Relatorio, "frmRelatorios", titulo);
}
// Import items on the generic importer.
ItemMenu imp(int indice, const char* legenda, const char* titulo = "")
{
    // The index does double duty as menu index and, written as text, as the importer's parameter:
    // imp(12, ...) gives index 12 and parametro "12". Here `titulo` does hold the title, and it is
    // empty for the calls that pass none. The QByteArray is a temporary that lives to the end of
    // this statement, long enough because item() copies the text into a QString.
    return item("i", indice, legenda, C::P06, A::Importador, "frmImpAnexoGenerico",
                QByteArray::number(indice).constData(), titulo);
}

// Builds the flat list behind the whole tree. Items are tied together by array keys alone: a
// Submenu item names its children's key in `janela`, and the children carry it in `arranjo`. A key
// written differently in the two places, even in letter case, leaves the children without a
// parent.
QList<ItemMenu> monta()
{
    // The index identifies an item within its array and is not its position; "a" jumps from 5 to
    // 8. In "G" and "r" annexes 01 to 21 sit at their number less one, 22A at 21, 22B at 22, and
    // 23 to 28 at their own number. Beyond that 29 is the fiscal targets submenu and 30, 31 and 32
    // are annexes 39, 40 and 42. The two arrays agree index by index, so a change in one usually
    // needs its twin in the other.
    QList<ItemMenu> t;
    // ---- Arquivo ----
    t << item("a", 0, "&Usuários...", C::P01, A::Modal, "frmUsuarios")
      << item("a", 1, "&Grupos de Administração...", C::P01, A::Modal, "frmGrupos")
      << especial("a", 2, "Efetuar &Logoff...", C::Nenhuma, R::Logoff)
      << sep("a", 3)
      << item("a", 4, "&Configuração do Sistema...", C::Nenhuma, A::Modal, "frmConfSistema")
      << item("a", 5, "Controle de &Movimento...", C::P02, A::Modal, "frmControleMov")
      << sep("a", 8)
      << item("a", 9, "Envio do comprovante do envio de RREO E RGF...", C::Nenhuma, A::NaoModal, "frmrreorgf")
      << sep("a", 10)
      << especial("a", 11, "&Sair", C::Nenhuma, R::Sair);

    // ---- Registrar Informações ----
    t << item("G", 0, "Anexo 01 - &Balanço Orçamentário", C::P03, A::Submenu, "G1")
      << item("G", 1, "Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção...", C::P03, A::NaoModal, "frmAnexo02")
      << item("G", 2, "Anexo 03 - Dem. da Receita Corrente &Liquida...", C::P03, A::NaoModal, "frmAnexo03")
      << item("G", 3, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...", C::P03, A::NaoModal, "frmAnexo04")
      << item("G", 4, "Anexo 05 - Dem. do Resultado &Nominal...", C::P03, A::NaoModal, "frmAnexo05")
      << item("G", 5, "Anexo 06 - Dem. do Resultado &Primário...", C::P03, A::NaoModal, "frmAnexo06")
      << item("G", 6, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...", C::P03, A::NaoModal, "frmAnexo07")
      << item("G", 7, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...", C::P03, A::NaoModal, "frmAnexo08")
      << item("G", 8, "Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social...", C::P03, A::NaoModal, "frmAnexo09")
      << item("G", 9, "Anexo 10  - Dem. da Rec. de Alien. de Ativos e Apl&ic. dos Recursos...", C::P03, A::NaoModal, "frmAnexo10")
      << conforme(item("G", 10, "Anexo 11 - Dem. das Receitas e Despesas c/ MD&E...", C::P03, A::NaoModal), 11)
      << item("G", 11, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde...", C::P03, A::NaoModal, "frmAnexo12")
      << item("G", 12, "Anexo 13 -Rel. de Licitações e &Atos de Disp/Inexigibil. e Contratos/Aditivos...", C::P03, A::NaoModal, "frmAnexo13")
      << item("G", 13, "Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos...", C::P03, A::NaoModal, "frmAnexo14")
      << item("G", 14, "Anexo 15 - Dem. da &Despesa com Pessoal...", C::P03, A::NaoModal, "frmAnexo15")
      << conforme(item("G", 15, "Anexo 16 - Dem. da Dívida Consolidada Líquida...", C::P03, A::NaoModal), 16)
      << conforme(item("G", 16, "Anexo 17 -Dem. das Garantias e Contra-Garantias de Valores...", C::P03, A::NaoModal), 17)
      << item("G", 17, "Anexo 18 - Dem. das &Operações de Crédito...", C::P03, A::NaoModal, "frmAnexo18")
      << item("G", 18, "Anexo 19 - Dem. da Disponibilidade de Cai&xa...", C::P03, A::NaoModal, "frmAnexo19")
      << item("G", 19, "Anexo 20 - Dem. dos Restos a Pagar...", C::P03, A::NaoModal, "frmAnexo20")
      << item("G", 20, "Anexo 21  - Relação de Transf. Vol&untárias de Recursos a Terceiros ...", C::P03, A::NaoModal, "frmAnexo21")
      << item("G", 21, "Anexo 22A - Relatório Resumido da Execução Orçamentária...", C::P03, A::NaoModal, "frmAnexo22a")
      << item("G", 22, "Anexo 22B - Relatório de &Gestão Fiscal - Demonstrativo dos Limites...", C::P03, A::NaoModal, "frmAnexo22b")
      << item("G", 23, "Anexo 23 -Relação dos Projetos em Execução ou a Executar...", C::P03, A::NaoModal, "frmAnexo23")
      << item("G", 24, "Anexo 24 - Despesas do Poder Legisla&tivo...", C::P03, A::NaoModal, "frmAnexo24")
      << item("G", 25, "Anexo 25 - Relação de &Concessões/Prestação de Contas Suprimento de Fundos...", C::P03, A::NaoModal, "frmAnexo25")
      << item("G", 26, "Anexo 26 - Cadastro de Contas Correntes...", C::P03, A::NaoModal, "frmAnexo26")
      << item("G", 27, "Anexo 27 - Informações do FUNDEF", C::P03, A::Submenu, "G26")
      << item("G", 28, "Anexo 28 - Relação de Veículos Automotores", C::P03, A::NaoModal, "frmAnexo28")
      << item("G", 29, "Anexos de Metas Fiscais ", C::P03, A::Submenu, "g29")
      << item("G", 30, "Anexo 39 - Demonstrativo das Parcerias Público Privadas", C::Nenhuma, A::NaoModal, "frmAnexo39")
      << item("G", 31, "Anexo 40 - Situação do Controle Interno", C::P03, A::NaoModal, "frmAnexo40")
      << item("G", 32, "Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes", C::P03, A::NaoModal, "frmAnexo42")
      << sep("G", 33)
      << item("G", 34, "Gerar Arquivo para o &Vesk...", C::P03eP04, A::Modal, "frmGerarDisquete");

    // Children of item G 0. They repeat the parent's check, P03, on each item.
    t << item("G1", 0, "Cadastro de &Fontes de Recursos", C::P03, A::NaoModal, "frmCadFontes")
      << item("G1", 1, "&Receita...", C::P03, A::NaoModal, "frmAnexo1R")
      << item("G1", 2, "Cadastro Classificação Institucional", C::P03, A::NaoModal, "frmCadInstitucional")
      << item("G1", 3, "Cadastra Ação/Programa", C::P03, A::NaoModal, "FrmClassProgramatica")
      << item("G1", 4, "&Despesa...", C::P03, A::NaoModal, "frmAnexo1D");

    // Children of item G 27, which is Anexo 27: the number in the key is not the annex number.
    // These items ask for no check of their own, while the parent carries P03.
    t << item("G26", 0, "Cad. de Pessoal do Magistério (60%) ...", C::Nenhuma, A::NaoModal, "frmAnexo27Pessoal")
      << item("G26", 1, "Folha do Bimestre ...", C::Nenhuma, A::NaoModal, "frmAnexo27")
      << sep("G26", 2)
      << item("G26", 3, "Cadastro de Cargos ...", C::Nenhuma, A::NaoModal, "frmAnexo27Cargo")
      << item("G26", 4, "Cadastro de Lotação ...", C::Nenhuma, A::NaoModal, "frmAnexo27Lotacao")
      << item("G26", 5, "Cadastro de Nível Funcional ...", C::Nenhuma, A::NaoModal, "frmAnexo27NivelFuncional");

    // One caption list serves both the entry and the report submenu, so the texts cannot drift
    // apart. Position k stands for annex 29 + k, which makes the order of the lines significant.
    const char* metas[] = {
        "Anexo 29 - Metas Anuais...",
        "Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior...",
        "Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores...",
        "Anexo 32 - Evolução do Patrimônio Líquido...",
        "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos...",
        "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos...",
        "Anexo 35 - Estimativa e Compensação da Renúncia de Receita...",
        "Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado...",
        "Anexo 37 - Demonstrativo de Riscos Fiscais e Providências..."};
    // The bound must equal the number of captions above. For k = 0 the pass adds g29 item 0 with
    // window "frmAnexo29" and r29 item 1 with caption "Relatório - Anexo 29"; for k = 8 it adds
    // g29 item 8 with "frmAnexo37" and r29 item 9.
    for (int k = 0; k < 9; ++k) {
        // The byte arrays are named because their constData() pointers are used in later
        // statements; a pointer taken from a temporary would dangle by then.
        const QByteArray janela = "frmAnexo" + QByteArray::number(29 + k);
        const QByteArray titulo = "Relatório - Anexo " + QByteArray::number(29 + k);
        t << item("g29", k, metas[k], C::Nenhuma, A::NaoModal, janela.constData());
        // Report indexes start at 1 where the entry indexes start at 0, so the same annex has
        // different numbers in the two arrays. The two also alternate in the list, which is
        // harmless because an item is looked up by array and index, not by its neighbours.
        t << rel("r29", k + 1, metas[k], titulo.constData());
    }

    // ---- Relatórios ----
    t << item("r", 0, "Anexo 01 - &Balanço Orçamentário", C::P05, A::Submenu, "R1")
      << rel("r", 1, "Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção...", "Relatório - Anexo 02")
      << rel("r", 2, "Anexo 03 - Dem. da Receita Corr. &Liq...", "Relatório - Anexo 03")
      << rel("r", 3, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...", "Relatório - Anexo 04")
      << rel("r", 4, "Anexo 05 - Dem. do Resultado Nominal", "Relatório - Anexo 05")
      << rel("r", 5, "Anexo 06 - Dem. do Resultado &Primário...", "Relatório - Anexo 06")
      << rel("r", 6, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...", "Relatório - Anexo 07")
      << rel("r", 7, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...", "Relatório - Anexo 08")
      << rel("r", 8, "Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social...", "Relatório - Anexo 09")
      << rel("r", 9, "Anexo 10 - Dem. da Rec. de Alien. de Ativos e Apl&ic. dos Recursos...", "Relatório - Anexo 10")
      << rel("r", 10, "Anexo 11 - Dem. das Receitas e Despesas c/ MD&E...", "Relatório - Anexo 11")
      << rel("r", 11, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde...", "Relatório - Anexo 12")
      << item("r", 12, "Anexo 13 - Rel. de Licitações e &Atos de Disp/Inexigibil. e Contratos/Aditivos...", C::P05, A::Submenu, "R13")
      << item("r", 13, "Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos...", C::P05, A::Submenu, "R14")
      << rel("r", 14, "Anexo 15 - Demonstrativo da &Despesa com Pessoal...", "Relatório - Anexo 15")
      << rel("r", 15, "Anexo 16 - Dem. da Dívida Consolidada Líquida", "Relatório - Anexo 16")
      << rel("r", 16, "Anexo 17 -Dem. das Garantias e Contra-Garantias de Valores...", "Relatório - Anexo 17")
      << rel("r", 17, "Anexo 18 - Dem. das &Operações de Crédito...", "Relatório - Anexo 18")
      << rel("r", 18, "Anexo 19 - Dem. da Disponibilidade de Cai&xa...", "Relatório - Anexo 19")
      << rel("r", 19, "Anexo 20 - Dem. dos Restos a Pagar...", "Relatório - Anexo 20")
      << item("r", 20, "Anexo 21 - Relação de Transf. Vol&untárias de Recursos a Terceiros", C::P05, A::Submenu, "R21")
      << rel("r", 21, "Anexo 22A - Relatório Resumido da Execução Orçamentária...", "Relatório - Anexo 22A")
      << rel("r", 22, "Anexo 22B - Relatório de &Gestão Fiscal - Demonstrativo dos Limites...", "Relatório - Anexo 22")
      << item("r", 23, "Anexo 23 - Projetos em Execução ou a Executar...", C::P05, A::Submenu, "r23")
      << rel("r", 24, "Anexo 24 - Despesas do Poder Legisla&tivo...", "Relatório - Anexo 24")
      << item("r", 25, "Anexo 25 - Relação de &Concessões/Prestação de Contas Suprimento de Fundos", C::P05, A::Submenu, "r20")
      << rel("r", 26, "Anexo 26 - Cadastro de Contas Correntes...", "Relatório - Anexo 26")
      << rel("r", 27, "Anexo 27 - Informações do FUNDEF...", "Relatório - Anexo 27")
      << item("r", 28, "Anexo 28 - Relação de &Veículos Automotores", C::P05, A::Submenu, "R28")
      << item("r", 29, "Anexos de Metas Fiscais", C::P05, A::Submenu, "r29")
      << rel("r", 30, "Anexo 39 - Demostrativo das Parcerias Publico Pivadas...", "Relatório - Anexo 39")
      << rel("r", 31, "Anexo 40 - Comissão de Controle Interno...", "Relatório - Anexo 40")
      << rel("r", 32, "Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes", "Relatório - Anexo 42");

    // Children of the report submenus, whose keys do not always match the annex: "r20" belongs to
    // item r 25, Anexo 25, and "R13" to item r 12. Letter case varies from key to key and must be
    // kept. The revenue report has a window of its own, so it is a plain item instead of a rel()
    // one. The "r23" and "R28" reports replace the default P05 with no check. Dialog captions are
    // passed on exactly as written, spacing included.
    t << item("R1", 0, "&Receita...", C::P05, A::NaoModal, "frmRelAnexo1R")
      << rel("R1", 1, "&Despesa...", "Relatório - Anexo 01 (Despesa)")
      << rel("R13", 0, "Licitações e &Atos de Dispensa...", "Relatório - Anexo 13 (Licitações)")
      << rel("R13", 1, "Contratos e Termos A&ditivos...", "Relatório - Anexo 13 (Contratos e Termos Aditivos)")
      << rel("R14", 0, "&Empenhos e Notas de Pagamento...", "Relatório - Anexo 14 (Empenhos)")
      << rel("R14", 1, "&Pagamentos...", "Relatório - Anexo 14 (Pagamentos)")
      << rel("R14", 2, "&Anulações...", "Relatório - Anexo 14 (Anulações)")
      << rel("R14", 3, "A&nulações de Pagamentos", "Relatório - Anexo 14 (Anulações de Pagamentos)")
      << rel("R21", 0, "Relação de &Convênios Firmados...", "Relatório - Anexo 21 (Convênios Firmados)")
      << rel("R21", 1, "Relação de &Aditivos...", "Relatório - Anexo 21 (Aditivos)")
      << rel("R21", 2, "Relação de &Execução/Prestação de Contas", "Relatório - Anexo 21 (Execução)")
      << rel("r23", 0, "Obra", "Relatório - Anexo 23", C::Nenhuma)
      << rel("r23", 1, "Obra,Contratos e Acompanhamentos", "Relatório - Anexo 23(Geral)", C::Nenhuma)
      << rel("r20", 0, "Relação dos &Suprimentos de Fundos...", "Relatório - Anexo 25 (Suprimento de Fundos)")
      << rel("r20", 1, "&Prestação de Contas...", "Relatório - Anexo 25 (Prestação de Contas)")
      << rel("R28", 0, "Aquisição de Veículos", "Relatório - Anexo 28(Aquisição)", C::Nenhuma)
      << rel("R28", 1, "Cessão de Veículos", "Relatório - Anexo 28(Cessão)", C::Nenhuma)
      << rel("R28", 2, "Locação de Veículos", "Relatório - Anexo 28(Locação)", C::Nenhuma);

    // ---- Importação de Dados ----
    t << item("i", 1, "Anexo 01 - &Relatório da Execução Orçamentária", C::P06, A::Submenu, "I1")
      << imp(3, "Anexo 03 - Demonstrativo da Receita Corrente Líquida...", "Anexo 03 - Dem. da Receita Corrente Liquida")
      << imp(4, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...",
             "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores")
      << imp(5, "Anexo 05 - Dem. do Resultado Nominal...", "Anexo 05 - Dem. do Resultado Nominal")
      << imp(6, "Anexo 06 - Dem. do Resultado Primário...", "Anexo 06 - Dem. do Resultado Primário")
      << imp(7, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...", "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão")
      << imp(8, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...",
             "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital")
      << imp(9, "Anexo 09 - Dem. da Projeção Atuarial do Regime própio de Prev.Social...",
             "Anexo 09 - Dem. da Projeção Atuarial do Regime próprio de Prev. Social")
      << imp(10, "Anexo 10 - Dem. da Rec. de Imposto e das Desp. Próprias co Saúde...",
             "Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos")
      << imp(11, "Anexo 11 - Dem. das Receitas e Despesas c/ MDE...", "Anexo 11 - Dem. das Receitas e Despesas c/ MDE")
      << imp(12, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde...")
      << item("i", 13, "Anexo 13 - Licitações e &Atos de Dispensa...", C::P06, A::Modal, "frmImpAnexo13")
      << item("i", 14, "Anexo 14 - &Empenhos e Notas de Pagamento...", C::P06, A::Modal, "frmImpAnexo14")
      << imp(15, "Anexo 15 - Dem. da Despesa com Pessoal...")
      << imp(16, "Anexo 16 - Dem. da Dívida Consolidade Líquida...")
      << imp(17, "Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores...")
      << imp(18, "Anexo 18 - Dem. das Operações de Crédito...")
      << imp(19, "Anexo 19 - Dem. da Disponibilidade de Caixa...")
      << imp(20, "Anexo 20 - Dem. dos Restos a Pagar...")
      << imp(21, "Anexo 21 - Relação de Transf.Voluntárias de Recursos a Terceiros...")
      << item("i", 23, "Anexo 23 - Relação dos Projetos em Execução ou a Executar...", C::P06, A::Modal, "frmImpAnexo23")
      << imp(24, "Anexo 24 - Despesas do Poder Legislativo...")
      << item("i", 25, "Anexo 25 - &Suprimento de Fundos...", C::P06, A::Modal, "frmImpAnexo25")
      << imp(26, "Anexo 26 - Cadastro de Contas Correntes...")
      << item("i", 27, "Anexo 27 - &Informações do FUNDEF...", C::P06, A::Modal, "frmImpAnexo27Pessoal")
      << imp(28, "Anexo 28 - Relação de Veículos Automotores...")
      << imp(29, "Anexo 29 - Metas Anuais...")
      << imp(30, "Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior...")
      << imp(31, "Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores...")
      << imp(32, "Anexo 32 - Evolução do Patrimônio Líquido")
      << imp(33, "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos...")
      << imp(34, "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos...")
      << imp(35, "Anexo 35 - Estimativa e Compensação da Renúncia da Receita...")
      << imp(36, "Anexo 36 - Margem da Espansão das Despesas Obrigatórias de Caráter Continuado...")
      << imp(37, "Anexo 37 - Demonstrativos de Riscos Fiscais e Providências...");
    // Number 38 keeps its place in the import array with no caption and is flagged off. The flag
    // is set on a local copy because imp() has no argument for it. Import indexes equal annex
    // numbers, unlike those of "G" and "r", so Anexo 39 is at 39 here and at 30 there. Annexes 13,
    // 14, 23, 25 and 27 are plain items because each has its own import window, and Anexo 01 is a
    // submenu.
    ItemMenu i38 = imp(38, "");
    i38.desligado = true;
    t << i38
      << imp(39, "Anexo 39 -  Demonstrativo das Parcerias Público Privadas...")
      << imp(42, "Anexo 42 - Unidades Adminsitrativas - Estrutura/Dirigentes ...")
      << sep("i", 96, true)
      << especial("i", 97, "&Layouts de Importação...", C::P06, R::Layouts);

    // Children of item i 1. The keys "I1" and "i" differ in letter case as well as in the digit,
    // and both are compared exactly.
    t << item("I1", 0, "&Receita...", C::P06, A::Modal, "frmImpAnexo1R")
      << item("I1", 1, "&Despesa...", C::P06, A::Modal, "frmImpAnexo1D");

    // ---- Utilitários ----
    t << item("T", 1, "I&mportar dados/configurações de 2011...", C::Nenhuma, A::Modal, "frmAssistentePag01")
      << comJanela(especial("T", 2, "&Backup do Banco de Dados...", C::Nenhuma, R::Backup), "frmBackup")
      << item("T", 3, "&Restauração do Banco de Dados...", C::Nenhuma, A::Modal, "frmRestauracao")
      << especial("T", 4, "&Atualizar Tuvo 2012...", C::Nenhuma, R::Atualiza)
      << desligado("T", 5, "Arquivo de E&xportação...")
      << desligado("T", 6, "&Enviar backup po email...")
      << item("T", 7, "&Validar código autenticador da nota fiscal...", C::Nenhuma, A::NaoModal, "ValidaSet")
      << especial("T", 8, "&Tutorial mudanças 2012...", C::Nenhuma, R::Tutorial)
      << desligado("T", 9, "Aviso sobre &Zentaro...");

    // ---- Ajuda ----
    ItemMenu ajuda = especial("U", 0, "Ajuda do &Tuvo...", C::Nenhuma, R::Ajuda);
    // The shortcut is set on a local item because none of the builders takes one. This is the one
    // item of the table that gets a shortcut here.
    ajuda.atalho = QKeySequence(Qt::Key_F1);
    t << ajuda
      << especial("U", 1, "&Manual do Sistema...", C::Nenhuma, R::Manual)
      << especial("U", 2, "&Anexos Obrigatórios neste Bimestre...", C::Nenhuma, R::AnexosObrigatorios)
      << sep("U", 3)
      << item("U", 4, "&Sobre o Tuvo...", C::Nenhuma, A::Modal, "About")
      << item("U", 5, "&Fale com o Vesk...", C::Nenhuma, A::Modal, "frmFaleVesk")
      << item("U", 6, "&Informações de Suporte...", C::Nenhuma, A::Modal, "frmInformacoesSuporte");
    return t;
}
}  // namespace

// The last text of each row is the array key of the menu's first level and has to match the
// `arranjo` used in monta(), with case. Keys of deeper levels, such as "G1" or "r29", do not
// belong here, since they are reached through the Submenu items that name them.
const QList<MenuPrincipal>& MenusPrincipais()
{
    static const QList<MenuPrincipal> m{
        {QStringLiteral("mnuArq"), QStringLiteral("&Arquivo"), QStringLiteral("a")},
        {QStringLiteral("mnuReg"), QStringLiteral("Re&gistrar Informações"), QStringLiteral("G")},
        {QStringLiteral("mnuRel"), QStringLiteral("&Relatórios"), QStringLiteral("r")},
        {QStringLiteral("mnuImp"), QStringLiteral("&Importação de Dados"), QStringLiteral("i")},
        {QStringLiteral("mnuUtil"), QStringLiteral("U&tilitários"), QStringLiteral("T")},
        {QStringLiteral("mnuAju"), QStringLiteral("Aj&uda"), QStringLiteral("U")},
    };
    return m;
}

// Built on the first call and never changed afterwards, so references and pointers to its items
// hold until the program ends. The table does not depend on the open body: an item whose window
// varies keeps its layout, and janelaDoOrgao() picks the window later from a profile.
const QList<ItemMenu>& TabelaMenus()
{
    static const QList<ItemMenu> t = monta();
    return t;
}

// Scans from the start and compares the key with case, so "g29" is found and "G29" is not. The
// first match wins, which means a second item with the same array and index would never be
// reached.
const ItemMenu* ItemDaTabela(const QString& arranjo, int indice)
{
    // The reference matters: the address returned is that of the item in the static table, not of
    // a loop copy, so it stays valid and the caller must not delete it.
    for (const auto& i : TabelaMenus())
        if (i.arranjo == arranjo && i.indice == indice) return &i;
    // An unknown pair is an ordinary result, for instance "i" with 2, an index the import array
    // does not use. Callers have to test for null.
    return nullptr;
}

// Answers which windows the item can open for any body, whereas janelaDoOrgao() answers for one.
// The `desligado` flag is not looked at, so import item 38 still reports the generic importer.
QStringList ItemMenu::janelas() const
{
    // With no default branch, an action not listed here falls out of the switch and gives the
    // empty list.
    switch (acao) {
    case AcaoMenu::Modal:
    case AcaoMenu::NaoModal:
    case AcaoMenu::Relatorio:
    case AcaoMenu::Importador:
        // An item made by conforme() gives the list of its layout, and the others give the single
        // name in `janela`. That name is not tested, so an item with one of these four actions
        // needs a window or a layout, or the list would hold an empty name.
        return leiaute ? leiaute->todas() : QStringList{janela};
    case AcaoMenu::Especial:
        // Most routines open no window of this table. The test keeps an empty name out of the
        // list: Logoff gives nothing, Backup gives "frmBackup".
        return janela.isEmpty() ? QStringList{} : QStringList{janela};
    case AcaoMenu::Separador:
    // A submenu does have text in `janela`, but it is an array key such as "R13" and must not be
    // taken for a window name.
    case AcaoMenu::Submenu:
        break;
    }
    return {};
}

// Without a layout this returns `janela` whatever the action, so a submenu gives its array key and
// a routine without a window gives an empty text. The caller has to look at `acao` first.
QString ItemMenu::janelaDoOrgao(const PerfilOrgao& perfil) const { return leiaute ? leiaute->para(perfil) : janela; }

// These names are kept in functions so that JanelasDaTabela() and other callers share one
// spelling. The assistant's name must stay equal to the one written out in item T 1.
QString JanelaLembreteBackup() { return QStringLiteral("frmDlgBackup"); }
QString JanelaAssistente() { return QStringLiteral("frmAssistentePag01"); }
QString JanelaOrgaos() { return QStringLiteral("frmOrgaos"); }
QString JanelaImportaAnoAnterior() { return QStringLiteral("frmImpDados2003"); }

QStringList JanelasDaTabela()
{
    // Names come in table order. Many items share a window, "frmRelatorios" above all, and the
    // test for a name already present keeps it from being added again on this walk. The comparison
    // is exact, so "FrmClassProgramatica" is kept with its capital.
    QStringList nomes;
    for (const auto& i : TabelaMenus())
        for (const QString& n : i.janelas())
            if (!nomes.contains(n)) nomes << n;
    // No menu item names "frmDlgBackup", "frmOrgaos" or "frmImpDados2003", so the walk above
    // cannot find them and they have to be added by hand. A further window opened from outside the
    // menus needs the same treatment to appear in this list.
    nomes << JanelaLembreteBackup() << JanelaAssistente() << JanelaOrgaos() << JanelaImportaAnoAnterior();
    return nomes;
}
