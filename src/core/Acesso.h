#pragma once
// Stored passwords and the permission check that every gated menu command runs.
#include <QString>

// The stored form of a password: "pbkdf2-sha256$20000$<salt>$<digest>" (salt and digest in
// standard base64), a fresh random salt on every call. An empty password stays empty.
QString CodificaSenha(const QString& senha);
// Whether `senha` is the password whose stored form is `armazenada`: the digest is computed
// again with the stored salt and iterations. An empty stored form matches only "".
bool SenhaConfere(const QString& senha, const QString& armazenada);

// Whether the current user may run the operation of `codigo` ("P03"). A refusal shows the
// "Acesso Negado" box; no current user (or a user or group that no longer exists) is refused
// without a box.
bool VerificaAcesso(const QString& codigo);
// The test on a group's permission list ("P01;P03;"): "P00;" grants everything; otherwise
// the code followed by ";" must be in it, letter case included.
bool AcessoLiberado(const QString& codigo, const QString& permissoes);
