#pragma once
// Stored passwords and the permission check that every gated menu command runs.
#include <QString>

// The stored form of a password: "pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest
// in standard base64), a fresh random salt on every call, IteracoesSenha() iterations. An empty
// password stays empty.
QString CodificaSenha(const QString& senha);
// Whether `senha` is the password whose stored form is `armazenada`: the digest is computed
// again with the stored salt and iterations. An empty stored form matches only "".
bool SenhaConfere(const QString& senha, const QString& armazenada);
// Whether a stored form (not empty) was made with fewer iterations than new digests get: the
// user's next successful login stores a new digest of the password just typed.
bool SenhaPrecisaRecodificar(const QString& armazenada);

// The iterations of new digests (current guidance for PBKDF2-SHA256).
inline constexpr int IteracoesSenhaPadrao = 600000;
// A stored digest of more iterations than this is no digest of ours (the login would wait for
// it for hours): it matches no password.
inline constexpr int IteracoesSenhaMaximas = 10000000;
int IteracoesSenha();
// Tests only: digests that take a tenth of a second each would dominate their run time.
void DefineIteracoesSenha(int iteracoes);

// Whether the current user may run the operation of `codigo` ("P03"). A refusal shows the
// "Acesso Negado" box; no current user (or a user or group that no longer exists) is refused
// without a box.
bool VerificaAcesso(const QString& codigo);
// The same test without any box: whether the current user's group holds `codigo`. A failure
// to read the permissions counts as a refusal (VerificaAcesso then says why).
bool TemAcesso(const QString& codigo);
// The test on a group's permission list ("P01;P03;"): "P00;" grants everything; otherwise
// the code followed by ";" must be in it, letter case included.
bool AcessoLiberado(const QString& codigo, const QString& permissoes);
