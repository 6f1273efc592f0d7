#pragma once
// The columns of the four Anexo 42 grids and the cell rules they share.
#include "core/ColunasGrade.h"
#include "core/NivelGrade.h"
#include "core/VinculoTabela.h"

#include <QList>

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

namespace plataforma::ui { class GradeNaoVinculada; }

namespace anexo42 {

// Management units (GridAnexo).
enum ColUnidade { UBim = 1, UId, UCod, UNome, UCnpj, UPers, UAdm, UNat, USit, UNorma, UData, ULog, UBairro, UNum, UCompl,
                  UCep, UCidade, UUf };
// Budget units (GridOrcamentaria).
enum ColOrcamentaria { OBim = 1, OId, OCod, ONome, OCnpj, OSit, ONorma, OData, OLog, OBairro, ONum, OCompl, OCep, OCidade,
                       OUf };
// Managers of either kind of unit (GridResponsavel, GridResponsavelUO).
enum ColResponsavel { RBim = 1, RId, RCpf, RNome, RCargo, RFuncao, RInicio, RFim, RLog, RBairro, RNum, RCompl, RCep,
                      RCidade, RUf };

// KeyPress: Backspace passes; `numeros` take digits only, `datas` digits with the slash aid,
// every other column drops the apostrophe.
void FiltraTeclaEstrutura(plataforma::ui::GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> numeros,
                          std::initializer_list<int> datas);
// After a CNPJ cell's edit: a valid one takes its mask; any other is kept as typed after
// "Informe o CNPJ Correto.".
void ConfereCnpj(plataforma::ui::GradeNaoVinculada* grade, int coluna);
// After a CPF cell's edit: 11 characters take the mask, a CPF already masked stays, anything
// else empties the cell. No check digits here.
void ConfereCpf(plataforma::ui::GradeNaoVinculada* grade, int coluna);
// A norm date that holds a text that is no date ("31/02/2012", a lone "7"): "Data Inválida.", the
// cursor on the cell for its correction, and true. The table keeps dates only, so such a text
// would otherwise leave the required date out of the stored row.
bool RecusaDataInvalida(plataforma::ui::GradeNaoVinculada* grade, int coluna);
// A value list whose items hold the text they show.
QList<plataforma::ui::ItemLista> ItensIguais(std::initializer_list<const char*> textos);
// The address columns that close the three grids: street, district, number, complement,
// postal code, city and state.
QList<ColunaNivel> ColunasEndereco();
// A unit's code (required, with `faltaCodigo`), its name (`coluna`, `titulo`) and CNPJ.
QList<ColunaNivel> CodigoNomeECnpj(int larguraCodigo, const QString& faltaCodigo, const QString& coluna, const QString& titulo);
// A unit's situation, its norm of creation and the norm's date (both required).
QList<ColunaNivel> SituacaoENorma();
// A level's first two columns: its bimester (written by every statement) and its id.
QList<ColunaNivel> BimestreEId(const QString& titulo, const QString& id, std::function<plataforma::db::Valor()> bimestre,
                               NumeracaoChave numeracao);
// What the delete of a unit with managers says: they go with it.
QString AvisoResponsaveisJuntos();
// A list cell holding an integer code: the number, Null when the cell is empty.
QVariant InteiroOuNulo(const QVariant& celula, const CelulasLinha& linha);

}  // namespace anexo42
