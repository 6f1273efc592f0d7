#pragma once
// The whole-bimester save of a statement: in one transaction, delete every row of the bimester
// from the movement table and insert one row per line, with bound values. Any failure (a value
// that is not money, the database) undoes the whole save: the stored rows stay as they were.
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace comum {

struct MovimentoBimestre {
    QString tabela;         // "tabAnexo04Movimento"
    QStringList colunas;    // the columns each line fills, after BimReferencia
};

// Replaces the bimester's rows: `linha(k)`, for k from 0 to linhas - 1 in that order, gives
// the values of one row in the order of `colunas`. It runs inside the transaction, so a value
// it cannot read (it throws) rolls the save back. Throws whatever stopped the save.
void GravaBimestre(const plataforma::db::Banco& banco, const MovimentoBimestre& movimento, const QString& bimestre,
                   int linhas, const std::function<QList<plataforma::db::Valor>(int k)>& linha);

// The money a box or a label shows, read strictly (an emptied box or a text that is not money
// throws).
Moeda MoedaDaCaixa(const QWidget* caixa);

// The box that tells a save completed: the plain one (OK only, no icon, titled with the program's
// title), or the information box titled "Mensagem do Sistema".
enum class CaixaSucesso { Aviso, Mensagem };

// Runs a save and reports it as the statements do: the success box after it completed, or the
// error box with the form's text. True when it completed.
bool GravaInformando(const std::function<void()>& grava, const QString& textoErro,
                     const QString& textoSucesso = QStringLiteral("Valores gravados com sucesso!"),
                     CaixaSucesso caixa = CaixaSucesso::Aviso);

}  // namespace comum
