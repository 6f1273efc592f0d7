-- Older personnel collection, filled only by the older personnel import and its copy from
-- another database.

CREATE TABLE tabPessoalFuncionarios (
  CPF TEXT COLLATE NOCASE NOT NULL,
  Nome TEXT COLLATE NOCASE,
  ID TEXT COLLATE NOCASE,
  TituloEleitor TEXT COLLATE NOCASE,
  DataNascimento DATE,
  Sexo TEXT COLLATE NOCASE,
  Codigo_tabPessoalGrauInstrucao TEXT COLLATE NOCASE,
  PRIMARY KEY (CPF)
);

CREATE TABLE tabPessoalCargo (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Codigo_tabPessoalTipoCargo TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabPessoalLotacao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabPessoalNivelFuncional (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabPessoalMovimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Matricula TEXT COLLATE NOCASE NOT NULL,
  CPF TEXT COLLATE NOCASE NOT NULL,
  Vinculo INTEGER NOT NULL,
  DataAdmissao DATE,
  DataAfastamento DATE,
  Codigo_tabPessoalCargo TEXT COLLATE NOCASE,
  Codigo_tabPessoalNivelFuncional TEXT COLLATE NOCASE,
  Codigo_tabPessoalLotacao TEXT COLLATE NOCASE,
  Codigo_tabPessoalFormaIngresso TEXT COLLATE NOCASE,
  Codigo_tabPessoalFormaAfastamento TEXT COLLATE NOCASE,
  SituacaoFuncional TEXT COLLATE NOCASE,
  VencimentoBase CURRENCY,
  RemuneracaoTotal CURRENCY,
  DescontoTotal CURRENCY,
  PRIMARY KEY (BimReferencia, CPF, Matricula, Vinculo)
);
