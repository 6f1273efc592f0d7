#pragma once
// Help, window centring, files, documents and the import error log.
#include <QString>

class QWidget;

void IniciaAjuda();
void MostraAjuda(int contexto);
void MostraAjudaIndice();
void CentralizaForm(QWidget* janela);
// True when an ordinary file answers the path (which may hold the wildcards * and ?).
bool ExisteArquivo(const QString& caminho);
// Copies a file, or the files a wildcard names (never sub-folders), to a file or a folder,
// with a progress window; an existing file is replaced only when the user agrees. False, after
// the box "Operação de cópia falhou.", when anything was not copied: a failure, a cancel, or
// a file the user chose not to replace.
bool CopiaArquivo(const QString& origem, const QString& destino);
// Whether a body's folder name (OrgaosCad.Pasta_Dados) is one plain folder name directly inside
// the program folder: the platform's one check (plataforma::NomeDePastaValido), which the updater
// uses too.
bool PastaDoOrgaoValida(const QString& pasta);
// Opens a document with the desktop's default application.
bool AbreDocumento(const QString& caminho, bool somenteLeitura);
void GravaLogErro(const QString& arquivoLog, const QString& arquivo, const QString& erro);
// The text of an import error code; "Erro não cadastrado" when the code has none.
QString BuscaMensagem(long long codigo);
