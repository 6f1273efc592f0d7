/*
 * Offers one check for each kind of record, to be called with the texts as they stand and before
 * any conversion to numbers or dates. The parameters all have the same type, so the compiler
 * cannot notice two swapped fields; a wrong order would test a value by another field's rule and
 * report the wrong label. Since the checks share one message, its text belongs to the latest call.
 */
#pragma once
// Record validation rules of the Anexo 14, 21, 25 and 28 registers. Each rule takes the
// record's fields as texts, leaves in MensagemValidacao (working state) every problem found
// and returns true when there was none.
#include <QString>

// situacao expects the numeric id of the situation, not its name. The ids and capacidadeTanque
// must also differ from "0".
bool ValidaVeiculo(const QString& idVeiculo, const QString& idOrigem, const QString& bimReferencia,
                   const QString& situacao, const QString& processoOrigem, const QString& idEspecie,
                   const QString& idTipo, const QString& idMarcaModelo, const QString& anoFabricacao,
                   const QString& placa, const QString& renavam, const QString& idCombustivel,
                   const QString& capacidadeTanque, const QString& idCategoria);
// cpfCnpj and valorContrato are refused only when blank; dataContrato must be readable as a date.
bool ValidaAquisicao(const QString& idAquisicao, const QString& bimReferencia, const QString& processoOrigem,
                     const QString& cpfCnpj, const QString& nomeContratado, const QString& dataContrato,
                     const QString& valorContrato);
// All three dates must be readable, including dataTermino, and each is judged without regard to
// the others.
bool ValidaLocacao(const QString& idLocacao, const QString& bimReferencia, const QString& processoOrigem,
                   const QString& cpfCnpj, const QString& nomeLocatario, const QString& dataContrato,
                   const QString& dataInicio, const QString& dataTermino, const QString& valorContrato);
bool ValidaCessao(const QString& idCessao, const QString& bimReferencia, const QString& processoOrigem,
                  const QString& cpfCnpjCedente, const QString& nomeCedente, const QString& dataInicio,
                  const QString& dataTermino);
// The message of this check has no opening line, so a caller showing it gets only the labels.
bool ValidaEmpenho(const QString& numeroEmpenho, const QString& numeroProcesso, const QString& tipo,
                   const QString& elementoDespesa, const QString& fonteRecurso, const QString& tipoDocumento,
                   const QString& numeroDocumento, const QString& nomeCredor, const QString& dataEmpenho,
                   const QString& valorEmpenhado);
// The four invoice fields and docCredor are accepted but not examined, so blank texts may be
// passed for them.
bool ValidaPagamento(const QString& numeroEmpenho, const QString& numeroObCheque, const QString& dataPagamento,
                     const QString& serieNotaFiscal, const QString& numeroNotaFiscal,
                     const QString& dataEmissaoNotaFiscal, const QString& codValidacaoNotaFiscal,
                     const QString& valorPago, const QString& docCredor, const QString& idContaCorrente);
bool ValidaAnulacaoEmpenho(const QString& numeroEmpenho, const QString& notaAnulacao, const QString& valorAnulado,
                           const QString& dataAnulacao);
bool ValidaAnulacaoPagamento(const QString& numeroObCheque, const QString& notaAnulacao,
                             const QString& valorAnulacao, const QString& dataAnulacao);
// The rules cover the first funding source only: fonte01 must be filled in and valorFonte01 must
// be numeric.
bool ValidaConvenio(const QString& numeroProcesso, const QString& cnpjRecebedor, const QString& nomeRecebedor,
                    const QString& objeto, const QString& fonte01, const QString& valorFonte01,
                    const QString& inicioVigencia, const QString& terminoVigencia);
bool ValidaAditivo(const QString& numeroTermo, const QString& objetivo, const QString& valor,
                   const QString& inicioVigencia, const QString& terminoVigencia);
bool ValidaExecucao(const QString& dataEntrega, const QString& valorExecutado);
// cpfSuprido must be accepted by ValidaCPF; being filled in is not enough.
bool ValidaConcessao(const QString& numeroProcesso, const QString& orgaoBeneficiado, const QString& solicitacao,
                     const QString& fundamentoLegal, const QString& nomeSuprido, const QString& cpfSuprido,
                     const QString& dataConcessao, const QString& numeroEmpenho, const QString& valorSuprimento);
// saldoNaoAplicado is not examined, and prazoAplicacao must be numeric.
bool ValidaPrestacao(const QString& dataEntrega, const QString& prazoAplicacao, const QString& valorAplicado,
                     const QString& saldoNaoAplicado);
