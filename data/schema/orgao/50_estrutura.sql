-- Internal control (Anexo 40) and administrative units with their managers (Anexo 42).

-- The law is one body-wide record, repeated in every row; nothing numbers it.
CREATE TABLE tabAnexo40LeiCriacaoCI (
  Lei TEXT COLLATE NOCASE,
  DataPublicacaoDiarioOficial DATE,
  CaminhoArquivo TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE,
  ArquivoLei BLOB
);

CREATE TABLE tabAnexo40ConsideracaoCI (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Consideracao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia)
);

-- Members are found by bimester and CPF; the table itself has no key.
CREATE TABLE tabAnexo40ResponsavelCI (
  BimReferencia TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  RG TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  DataNascimento DATE,
  EstadoCivil TEXT COLLATE NOCASE,
  Profissao TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  Telefone TEXT COLLATE NOCASE,
  Celular TEXT COLLATE NOCASE,
  Logradouro TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  Cep TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  Uf TEXT COLLATE NOCASE,
  FuncaoCI TEXT COLLATE NOCASE
);

CREATE TABLE tabAnexo42UnidadeGestora (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdUnidadeGestora INTEGER NOT NULL,
  CodInstitucional TEXT COLLATE NOCASE,
  UnidadeGestora TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  Personalidade TEXT COLLATE NOCASE,
  Administracao TEXT COLLATE NOCASE,
  IdNatureza INTEGER,
  Situacao TEXT COLLATE NOCASE,
  Norma TEXT COLLATE NOCASE,
  DataNorma DATE,
  Logradouro TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  PRIMARY KEY (IdUnidadeGestora)
);
CREATE INDEX idxAnexo42UnidadeGestoraBimReferencia ON tabAnexo42UnidadeGestora (BimReferencia);

CREATE TABLE tabAnexo42UnidadeOrcamentaria (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdUnidadeOrcamentaria INTEGER NOT NULL,
  CodInstitucional TEXT COLLATE NOCASE,
  UnidadeOrcamentaria TEXT COLLATE NOCASE,
  IdUnidadeGestora INTEGER,
  CodInstitucionalUG TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  Situacao TEXT COLLATE NOCASE,
  Norma TEXT COLLATE NOCASE,
  DataNorma DATE,
  Logradouro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  PRIMARY KEY (IdUnidadeOrcamentaria)
);

-- A manager belongs either to a management unit or to a budget unit.
CREATE TABLE tabAnexo42ResponsavelGestor (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  IdResponsavelGestor INTEGER NOT NULL,
  CPF TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  Cargo TEXT COLLATE NOCASE,
  Funcao TEXT COLLATE NOCASE,
  DataInicio DATE,
  DataFim DATE,
  Logradouro TEXT COLLATE NOCASE,
  Bairro TEXT COLLATE NOCASE,
  Numero TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  CEP TEXT COLLATE NOCASE,
  Cidade TEXT COLLATE NOCASE,
  UF TEXT COLLATE NOCASE,
  IdUnidadeGestora INTEGER,
  CodInstitucionalUG TEXT COLLATE NOCASE,
  IdUnidadeOrcamentaria INTEGER,
  CodInstitucionalUO TEXT COLLATE NOCASE,
  PRIMARY KEY (IdResponsavelGestor)
);
