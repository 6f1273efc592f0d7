-- Core tables of a body database (Tuvo.mdb): the body record and its responsible persons,
-- users, groups and permissions, the bimester control, and the catalogues that drive the
-- menus and the annexes due. Column order matters where rows are inserted by position.

-- The body record: one row. Updates carry no WHERE clause, so no key is declared.
-- Booleans have no default: a Null backup counts as "offer a backup" and a Null
-- NaoMostraTutorial/NaoMostraAviso as "show it".
CREATE TABLE tabChave (
    Codigo_tabOrgaos      TEXT COLLATE NOCASE,
    VersaoAtualAplicativo TEXT COLLATE NOCASE,
    RevisaoAtual          TEXT COLLATE NOCASE,
    CGC                   TEXT COLLATE NOCASE,
    Logradouro            TEXT COLLATE NOCASE,
    Complemento           TEXT COLLATE NOCASE,
    CEP                   TEXT COLLATE NOCASE,
    Bairro                TEXT COLLATE NOCASE,
    Cidade                TEXT COLLATE NOCASE,
    UF                    TEXT COLLATE NOCASE,
    Email                 TEXT COLLATE NOCASE,
    Telefone              TEXT COLLATE NOCASE,
    backup                BOOLEAN,
    IntegradoSet          BOOLEAN,
    NaoMostraTutorial     BOOLEAN,
    NaoMostraAviso        BOOLEAN,
    PlanoContas_1R        TEXT COLLATE NOCASE,
    BimReferencia         TEXT COLLATE NOCASE
);

-- Responsible persons, one row per bimester (YYYYBB).
CREATE TABLE tabResponsavelInformacao (
    BimReferencia TEXT COLLATE NOCASE NOT NULL,
    Nome          TEXT COLLATE NOCASE,
    CPF           TEXT COLLATE NOCASE,
    Funcao        TEXT COLLATE NOCASE,
    ID            TEXT COLLATE NOCASE,
    Email         TEXT COLLATE NOCASE,
    Telefone      TEXT COLLATE NOCASE,
    Celular       TEXT COLLATE NOCASE,
    Logradouro    TEXT COLLATE NOCASE,
    Complemento   TEXT COLLATE NOCASE,
    CEP           TEXT COLLATE NOCASE,
    Bairro        TEXT COLLATE NOCASE,
    Cidade        TEXT COLLATE NOCASE,
    UF            TEXT COLLATE NOCASE,
    PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabResponsavelPreenchimento (
    BimReferencia                TEXT COLLATE NOCASE NOT NULL,
    Nome                         TEXT COLLATE NOCASE,
    CPF                          TEXT COLLATE NOCASE,
    Funcao                       TEXT COLLATE NOCASE,
    ID                           TEXT COLLATE NOCASE,
    Email                        TEXT COLLATE NOCASE,
    Telefone                     TEXT COLLATE NOCASE,
    Celular                      TEXT COLLATE NOCASE,
    Logradouro                   TEXT COLLATE NOCASE,
    Complemento                  TEXT COLLATE NOCASE,
    CEP                          TEXT COLLATE NOCASE,
    Bairro                       TEXT COLLATE NOCASE,
    Cidade                       TEXT COLLATE NOCASE,
    UF                           TEXT COLLATE NOCASE,
    CaminhoArquivoComprovacaoRel TEXT COLLATE NOCASE,
    CaminhoArquivoComprovacaoRgf TEXT COLLATE NOCASE,
    ArquivoComprovacaoRel        BLOB,
    ArquivoComprovacaoRgf        BLOB,
    PRIMARY KEY (BimReferencia)
);

CREATE TABLE tabResponsavelContabilidade (
    BimReferencia   TEXT COLLATE NOCASE NOT NULL,
    CPF             TEXT COLLATE NOCASE,
    Nome            TEXT COLLATE NOCASE,
    Profissao       TEXT COLLATE NOCASE,
    RG              TEXT COLLATE NOCASE,
    Email           TEXT COLLATE NOCASE,
    Telefone        TEXT COLLATE NOCASE,
    Celular         TEXT COLLATE NOCASE,
    Data_Nascimento DATE,
    Estado_Civil    TEXT COLLATE NOCASE,
    Logradouro      TEXT COLLATE NOCASE,
    Complemento     TEXT COLLATE NOCASE,
    CEP             TEXT COLLATE NOCASE,
    Bairro          TEXT COLLATE NOCASE,
    Cidade          TEXT COLLATE NOCASE,
    UF              TEXT COLLATE NOCASE,
    PRIMARY KEY (BimReferencia)
);

-- Users: Codigo is three digits (001, 002, ...), Username upper case, Senha the stored
-- password digest, Codigo_tabGrupos the group's two digits.
CREATE TABLE tabUsuarios (
    Codigo           TEXT COLLATE NOCASE NOT NULL,
    Nome             TEXT COLLATE NOCASE,
    Username         TEXT COLLATE NOCASE,
    Senha            TEXT COLLATE NOCASE,
    Codigo_tabGrupos TEXT COLLATE NOCASE,
    PRIMARY KEY (Codigo)
);

-- Groups: Codigo two digits ("01" is the total-permission group); Permissoes a run of
-- four-character entries such as "P01;P03;".
CREATE TABLE tabGrupos (
    Codigo     TEXT COLLATE NOCASE NOT NULL,
    Descricao  TEXT COLLATE NOCASE,
    Permissoes TEXT COLLATE NOCASE,
    PRIMARY KEY (Codigo)
);

-- Permission codes offered in the groups window; shipped, never written by the program.
CREATE TABLE tabPermissoes (
    Codigo    TEXT COLLATE NOCASE NOT NULL,
    descricao TEXT COLLATE NOCASE,
    PRIMARY KEY (Codigo)
);

-- Which annex each kind of body delivers in which bimesters. Anexo begins with the two-digit
-- list index of the annex; bimestre holds the digits of the bimesters it is due in.
CREATE TABLE tabMenu (
    TipoMenu TEXT COLLATE NOCASE,
    Anexo    TEXT COLLATE NOCASE,
    bimestre TEXT COLLATE NOCASE
);

-- Index of annexes: Anexo is the two-digit list index, descricao begins "Anexo NN",
-- alteracoes describes this year's changes (empty or Null when none).
CREATE TABLE tabIndice (
    Anexo      TEXT COLLATE NOCASE NOT NULL,
    descricao  TEXT COLLATE NOCASE,
    alteracoes TEXT COLLATE NOCASE,
    PRIMARY KEY (Anexo)
);

-- One row per bimester of the exercise, YYYYBB. Every Situacao other than "FECHADO" is open.
CREATE TABLE tabControleMovimento (
    BimReferencia    TEXT COLLATE NOCASE NOT NULL,
    Situacao         TEXT COLLATE NOCASE,
    DataAbertura     DATE,
    DataFechamento   DATE,
    DataReabertura   DATE,
    MotivoReabertura TEXT COLLATE NOCASE,
    PRIMARY KEY (BimReferencia)
);

-- The bodies the body database knows; refreshed by the updater. TipoMenu is the body's kind
-- (selects its tabMenu rows), esfera "M" for a municipal body.
CREATE TABLE tabOrgaos (
    Codigo    TEXT COLLATE NOCASE NOT NULL,
    TipoMenu  TEXT COLLATE NOCASE,
    descricao TEXT COLLATE NOCASE,
    esfera    TEXT COLLATE NOCASE,
    PRIMARY KEY (Codigo)
);

-- Import error texts by code.
CREATE TABLE tabMensagem (
    codigo    INTEGER NOT NULL,
    descricao TEXT COLLATE NOCASE,
    PRIMARY KEY (codigo)
);
