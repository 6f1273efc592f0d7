#include "CopiaObras.h"

#include <QStringList>

namespace anexo23 {

comum::CopiaDeBimestre CopiaDasObras(const QString& para)
{
    comum::CopiaDeBimestre obras{QStringLiteral("tabAnexo23Obras"),
                                 {"Obra", "Objetivo", "Localizacao", "Latitude", "Longitude", "idCidade", "Fonte_1", "Valor_1",
                                  "Fonte_2", "Valor_2", "Fonte_3", "Valor_3", "OrcamentoBase", "ProjetosExistentes", "Obs", "RDC"},
                                 QStringLiteral("idObra")};
    if (para == QLatin1String(BimestreSemRDC)) obras.colunas.removeAll(QStringLiteral("RDC"));
    obras.origem = comum::Origem::Anterior;
    obras.chave16Bits = true;
    comum::CopiaDeBimestre::Filho servicos{QStringLiteral("tabAnexo23Contratadas"),
                                           QStringLiteral("idObra"),
                                           {"Servico", "ProcessoLicitacao", "Empresa", "CNPJ", "NContrato", "ValorContrato",
                                            "ExecutadoExercicio", "AExecutar", "InicioContrato", "FimContrato", "ART", "ISS", "CMA",
                                            "INSS", "FiscalContrato"},
                                           QStringLiteral("idServico"),
                                           QStringLiteral("BimReferencia")};
    servicos.chave16Bits = true;
    obras.filhos = {servicos};
    return obras;
}

}  // namespace anexo23
