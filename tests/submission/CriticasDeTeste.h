#pragma once
// A body with an open bimester for the submission checks: rows are written with plain SQL,
// each check runs on a fresh Criticas and its rows are compared with the court's texts.
#include "support/OrgaoDeTeste.h"
#include "submission/Criticas.h"

#include <QStringList>
#include <ostream>

inline void PrintTo(const LinhaProblema& l, std::ostream* os)
{
    *os << "{\"" << l.anexo.toStdString() << "\", \"" << l.descricao.toStdString() << "\", \""
        << l.solucao.toStdString() << "\"}";
}

class CriticasDeTeste : public OrgaoDeTeste {
protected:
    using Linhas = QList<LinhaProblema>;

    // Body `codigo` with bimester `bimestre` open and no annex due.
    void abre(const QString& codigo, const QString& bimestre = QStringLiteral("201205"))
    {
        preparaOrgao(codigo, QStringLiteral("ORG"), bimestre);
        auto& e = estado();
        e.BimReferencia = bimestre;
        e.BimestreAtual = bimestre.mid(4, 2);
        e.AnexosObrigatorios.fill(0);
    }

    void executa(const QString& sql, const QList<plataforma::db::Valor>& valores = {})
    {
        estado().BancoOrgao.executa(sql, valores);
    }
    void executa(const char* sql, const QList<plataforma::db::Valor>& valores = {})
    {
        executa(QString::fromUtf8(sql), valores);
    }

    // Responsible persons of the open bimester and a body record with a valid CNPJ, so that
    // CriticaResponsaveis finds nothing; `funcao` is the office the body's kind requires.
    void responsaveisEmOrdem(const QString& funcao)
    {
        const QString bim = estado().BimReferencia;
        executa("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome, Funcao) VALUES (?, 'ANA', ?)", {bim, funcao});
        executa("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome) VALUES (?, 'BIA')", {bim});
        executa("INSERT INTO tabResponsavelContabilidade (BimReferencia, Nome) VALUES (?, 'CAIO')", {bim});
        executa("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES (?, '27.000.001/0001-92')", {estado().CodigoOrgao});
    }

    void devido(int indice) { estado().AnexosObrigatorios[size_t(indice)] = 1; }

    // The rows one check finds on its own.
    Linhas critica(void (Criticas::*c)())
    {
        Criticas criticas;
        (criticas.*c)();
        falhou = criticas.resultado().falhou;
        return criticas.resultado().problemas;
    }

    static LinhaProblema linha(const char* anexo, const char* descricao, const char* solucao = "")
    {
        return {QString::fromUtf8(anexo), QString::fromUtf8(descricao), QString::fromUtf8(solucao)};
    }

    bool falhou = false;
};
