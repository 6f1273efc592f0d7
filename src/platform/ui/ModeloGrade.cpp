/*
 * Serves the view from rows that were stored beforehand with guardarLinha, so a row that is not in
 * the cache is drawn with empty text. Qt asks with view rows and columns counted from 0;
 * linhaDaVista and coluna turn them into array rows and columns counted from 1 before anything is
 * looked up. The cache, the code styles and the pending buffer all go by array row, while
 * permutacao alone knows the sorted order. The public state is changed from outside, so a change
 * that alters the number or order of rows belongs inside reiniciar, inserirAoFinal or
 * removerLinha.
 */
#include "platform/ui/ModeloGrade.h"

#include <QBrush>
#include <algorithm>

namespace plataforma::ui {

ModeloGrade::ModeloGrade(QObject* pai) : QAbstractTableModel(pai) {}

const Coluna* ModeloGrade::coluna(int c) const
{
    return c >= 1 && c <= colunas.size() ? &colunas.at(c - 1) : nullptr;
}

const BufferLinha* ModeloGrade::linhaLida(int r) const
{
    auto it = cache_.find(r);
    if (it == cache_.end()) return nullptr;
    // Even this const lookup stamps the row with a new clock value, so rows being drawn count as
    // recently used when guardarLinha makes room.
    it->uso = ++relogio_;
    // Points into the hash: valid only until the cache is next changed.
    return &it->b;
}

void ModeloGrade::guardarLinha(const BufferLinha& b)
{
    // Replacing a row already cached does not grow the hash, so it never causes a purge.
    if (cache_.size() >= LimiteCache && !cache_.contains(b.linha())) {
        // Drop the older half; those rows are simply read again when needed.
        QVector<quint64> usos;
        usos.reserve(cache_.size());
        for (const Lida& l : std::as_const(cache_)) usos.append(l.uso);
        auto meio = usos.begin() + usos.size() / 2;
        std::nth_element(usos.begin(), meio, usos.end());
        // With 4096 rows cached, `meio` is index 2048: the 2048 oldest stamps lie below `corte`
        // and go, the other 2048 stay. Stamps never repeat, since the clock only counts up.
        const quint64 corte = *meio;
        for (auto it = cache_.begin(); it != cache_.end();)
            it = it->uso < corte ? cache_.erase(it) : std::next(it);
    }
    cache_.insert(b.linha(), Lida{b, ++relogio_});
}

void ModeloGrade::removerDoCache(int r)
{
    // Built into a second hash because shifting keys in place could overwrite a neighbour not yet
    // moved. Deleting row 3 leaves 1 and 2, drops 3 and turns 4 into 3 and 5 into 4.
    QHash<int, Lida> novo;
    novo.reserve(cache_.size());
    for (auto it = cache_.cbegin(); it != cache_.cend(); ++it) {
        if (it.key() == r) continue;
        Lida l = it.value();
        const int k = it.key() > r ? it.key() - 1 : it.key();
        // The buffer carries its own row number, which must stay equal to its key.
        l.b.setLinha(k);
        novo.insert(k, l);
    }
    cache_.swap(novo);
    QHash<int, QString> estilos;
    for (auto it = estilosCodigo.cbegin(); it != estilosCodigo.cend(); ++it)
        if (it.key() != r) estilos.insert(it.key() > r ? it.key() - 1 : it.key(), it.value());
    estilosCodigo.swap(estilos);
}

BufferLinha ModeloGrade::novaLinhaLimpa() const
{
    BufferLinha b(-1, numeroColunas());
    for (int c = 1; c <= numeroColunas(); ++c) b.setValor(c, colunas.at(c - 1).padrao);
    return b;
}

const BufferLinha* ModeloGrade::bufferExibido(int r) const
{
    // Comes before the test for -1, so that a new row being typed shows its values and not the
    // defaults.
    if (temPendente && pendente.linha() == r) return &pendente;
    if (r == -1) {
        // Kept in a member so that a pointer can be returned; the next call for -1 overwrites it.
        novaLinhaCache_ = novaLinhaLimpa();
        return &novaLinhaCache_;
    }
    return linhaLida(r);
}

EstiloEfetivo ModeloGrade::estiloEfetivo(int r, int c) const
{
    EstiloEfetivo e;
    auto aplicar = [&](const QString& nome) {
        if (nome.isEmpty()) return;
        // The name is taken even when the style table does not have it; the look then stays as it
        // was.
        e.nome = nome;
        if (const Estilo* s = estilos.procurar(nome)) {
            if (s->fundo.isValid()) e.fundo = s->fundo;
            if (s->texto.isValid()) e.texto = s->texto;
            // Colours are replaced by a more specific style, but these two flags only add up: a
            // cell style cannot take away the underline or the read-only state of its column.
            e.sublinhado = e.sublinhado || s->sublinhado;
            e.somenteLeitura = e.somenteLeitura || s->somenteLeitura;
        }
    };
    if (const Coluna* col = coluna(c)) {
        // A display-only column is grey unless a style of its own says otherwise: the user sees
        // at once which cells take no typing.
        if (col->somenteExibicao) e.fundo = CorSomenteExibicao;
        aplicar(col->estilo);
    }
    // The new-row line (-1) has the look of its columns only.
    if (r >= 1) {
        const BufferLinha* lida = linhaLida(r);
        if (lida) aplicar(lida->estilo());
        // Applied after the row's own style, so it wins over it, and also for a row that is not
        // cached.
        aplicar(estilosCodigo.value(r));
        if (lida) aplicar(lida->estiloCelula(c));
    }
    return e;
}

int ModeloGrade::linhaDaVista(int p) const
{
    // With 3 data rows and the new-row line, view rows 0 to 2 give 1 to 3, view row 3 gives -1 and
    // view row 4 gives 0.
    if (p < 0 || p >= linhasNaVista()) return 0;
    if (p == itemCount) return -1;
    // A permutation that is not empty must have an entry for each of the itemCount rows.
    return permutacao.isEmpty() ? p + 1 : permutacao.at(p);
}

int ModeloGrade::vistaDaLinha(int r) const
{
    if (r == -1) return novaLinha ? itemCount : -1;
    if (r < 1 || r > itemCount) return -1;
    if (permutacao.isEmpty()) return r - 1;
    // A linear search; a row missing from the permutation gives -1, the same as not shown.
    return int(permutacao.indexOf(r));
}

void ModeloGrade::reiniciar(const std::function<void()>& mudanca)
{
    beginResetModel();
    // The change must happen between the two calls: Qt's views drop what they hold about the old
    // rows and ask again afterwards.
    mudanca();
    endResetModel();
}

void ModeloGrade::inserirAoFinal(int n)
{
    if (n <= 0) return;
    // Positions are those the new rows will have: with 3 rows and n = 2 they are 3 and 4, and the
    // new-row line moves from 3 to 5.
    beginInsertRows({}, itemCount, itemCount + n - 1);
    itemCount += n;
    endInsertRows();
}

void ModeloGrade::removerLinha(int r)
{
    // Found before itemCount drops; afterwards the last row would be out of range and give -1.
    const int p = vistaDaLinha(r);
    if (p < 0) return;
    beginRemoveRows({}, p, p);
    --itemCount;
    removerDoCache(r);
    endRemoveRows();
}

void ModeloGrade::linhaMudou(int r)
{
    const int p = vistaDaLinha(r);
    if (p < 0 || colunas.isEmpty()) return;
    emit dataChanged(index(p, 0), index(p, numeroColunas() - 1));
}

void ModeloGrade::colunaMudou(int c)
{
    if (c < 1 || c > numeroColunas() || linhasNaVista() == 0) return;
    emit dataChanged(index(0, c - 1), index(linhasNaVista() - 1, c - 1));
}

void ModeloGrade::marcadoresMudaram()
{
    const int n = linhasNaVista();
    if (n == 0) return;
    int primeira = 0, ultima = n - 1;
    if (linhasEmVista) {
        const auto [p0, p1] = linhasEmVista();
        // The view may report rows beyond the end: with 10 rows, the pair 7 and 12 becomes 7 to 9.
        primeira = qBound(0, p0, n - 1);
        ultima = qBound(primeira, p1, n - 1);
    }
    emit headerDataChanged(Qt::Vertical, primeira, ultima);
}

void ModeloGrade::tituloMudou(int c) { emit headerDataChanged(Qt::Horizontal, c - 1, c - 1); }

int ModeloGrade::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : linhasNaVista(); }

int ModeloGrade::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : numeroColunas(); }

QVariant ModeloGrade::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid()) return {};
    const int r = linhaDaVista(indice.row());
    const int c = indice.column() + 1;
    const Coluna* col = coluna(c);
    if (!col || r == 0) return {};
    switch (papel) {
    case Qt::DisplayRole: {
        const BufferLinha* b = bufferExibido(r);
        return b ? textoExibido(*col, b->valor(c)) : QString();
    }
    case Qt::EditRole: {
        const BufferLinha* b = bufferExibido(r);
        return b ? b->valor(c) : QVariant();
    }
    case Qt::CheckStateRole: {
        // An invalid value here keeps Qt from drawing a check box in the other columns.
        if (col->edicao != TipoEdicao::Marcacao) return {};
        const BufferLinha* b = bufferExibido(r);
        return (b && b->valor(c).toBool()) ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alinhamentoQt(col->alinhamento));
    case Qt::BackgroundRole: {
        const EstiloEfetivo e = estiloEfetivo(r, c);
        return e.fundo.isValid() ? QVariant(QBrush(e.fundo)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const EstiloEfetivo e = estiloEfetivo(r, c);
        return e.texto.isValid() ? QVariant(QBrush(e.texto)) : QVariant();
    }
    case PapelSublinhado:
        return estiloEfetivo(r, c).sublinhado;
    default:
        return {};
    }
}

QVariant ModeloGrade::headerData(int secao, Qt::Orientation o, int papel) const
{
    if (papel != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) {
        const Coluna* col = coluna(secao + 1);
        return col ? col->titulo : QString();
    }
    // Row selector: current row, row being edited, new-row line.
    const int r = linhaDaVista(secao);
    // 0 stands both for "no row" and for "no current row", so it must not match itself.
    if (r != 0 && r == linhaAtual) {
        if (temPendente && pendente.linha() == r) return QStringLiteral("\u270E");
        return QStringLiteral("\u25B6");
    }
    return r == -1 ? QStringLiteral("*") : QString();
}

Qt::ItemFlags ModeloGrade::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Qt opens an editor only where the flag is set; the grid decides when (BeforeCellEdit).
    const Coluna* col = coluna(indice.column() + 1);
    // Check-mark columns get neither this flag nor ItemIsUserCheckable, so Qt does not toggle them
    // by itself.
    if (col && (col->edicao == TipoEdicao::Texto || col->edicao == TipoEdicao::Lista))
        f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace plataforma::ui
