-- Line catalogues of the fixed-line statements and the code tables that ship filled in the
-- body database. The program only reads them (the Anexo 03 check removes line "222").
-- A catalogue's line number has the type of its movement table's Campo, so that the
-- membership tests of the checks compare like with like. The meaning of the grupo flag is
-- each statement's own (see the comment of each table).

-- Anexo 03: line numbers are digit strings (children carry their group's number as prefix);
-- esfera EM every body, M municipal only, E state only; grupo true = computed group line.
-- A line is identified by its number alone, whatever its sphere: the movement rows and the
-- checks address a line by Campo only, so one number must never name two lines.
CREATE TABLE tabAnexo03Campos (
  campo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  esfera TEXT COLLATE NOCASE NOT NULL,
  grupo BOOLEAN,
  PRIMARY KEY (campo)
);

-- Anexo 04: Grupo false = grey line closed to typing; tipocampo = the grid or box block.
CREATE TABLE tabAnexo04Campos (
  Campo INTEGER NOT NULL,
  Grupo BOOLEAN,
  Descricao TEXT COLLATE NOCASE,
  tipocampo INTEGER,
  PRIMARY KEY (Campo)
);

-- Anexo 05: read only by the submission check; Grupo true = computed line.
CREATE TABLE tabAnexo05Campos (
  Campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

-- Anexo 06: grupo true = total line (grey); tipomovimento 1 revenue, 2 expenditure, 3 the
-- lines kept outside the grids.
CREATE TABLE tabAnexo06Campos (
  campo INTEGER NOT NULL,
  descricao TEXT COLLATE NOCASE,
  grupo BOOLEAN,
  tipomovimento INTEGER,
  PRIMARY KEY (campo)
);

-- Anexo 08: read only by the submission check; Grupo true = computed line.
CREATE TABLE tabAnexo08Campos (
  Campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

-- Anexo 10: TipoCampo 1 revenue lines, 2 expenditure lines, 3 balance line.
CREATE TABLE tabAnexo10Campos (
  Campo INTEGER NOT NULL,
  TipoCampo INTEGER,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

-- Anexo 11: grupo false = line the user does not type; TIPOMOVIMENTO = the grid showing
-- the line (lines in no grid carry a code of their own).
CREATE TABLE tabAnexo11Campos (
  campo INTEGER NOT NULL,
  grupo BOOLEAN,
  descricao TEXT COLLATE NOCASE,
  TIPOMOVIMENTO INTEGER,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo11MunCampos (
  campo INTEGER NOT NULL,
  grupo BOOLEAN,
  descricao TEXT COLLATE NOCASE,
  TIPOMOVIMENTO INTEGER,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo11Campos_06 (
  campo INTEGER NOT NULL,
  grupo BOOLEAN,
  descricao TEXT COLLATE NOCASE,
  TIPOMOVIMENTO INTEGER,
  PRIMARY KEY (campo)
);

-- Anexo 12: grupo true = heading or total line (grey); tipocampo = the grid of the line.
CREATE TABLE tabAnexo12Campos (
  campo INTEGER NOT NULL,
  grupo BOOLEAN,
  descricao TEXT COLLATE NOCASE,
  tipocampo INTEGER,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo12CamposMun (
  campo INTEGER NOT NULL,
  grupo BOOLEAN,
  descricao TEXT COLLATE NOCASE,
  tipocampo INTEGER,
  PRIMARY KEY (campo)
);

-- Anexos 16, 17, 18 and 22B: Grupo true = heading or computed line.
CREATE TABLE tabAnexo16Campos (
  Campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

CREATE TABLE tabAnexo17Campos (
  Campo INTEGER NOT NULL,
  TipoCampo INTEGER,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

CREATE TABLE tabAnexo18Campos (
  Campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

CREATE TABLE tabAnexo22bCampos (
  Campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (Campo)
);

-- Anexos 29, 30, 31 and 34: Grupo true lets the user type the line; false = computed (grey).
CREATE TABLE tabAnexo29Campos (
  campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo30Campos (
  campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo31Campos (
  campo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Grupo BOOLEAN,
  PRIMARY KEY (campo)
);

CREATE TABLE tabAnexo34Campos (
  grupo BOOLEAN,
  campo INTEGER NOT NULL,
  descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (campo)
);

-- Code tables: code first, description second.
CREATE TABLE tabAnexo07Poderes (
  Codigo INTEGER NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo13Modalidade (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo13BaseLegal (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo25BaseLegal (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo27FormaIngresso (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo27FormaAfastamento (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo27TipoCargo (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo27GrauInstrucao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  PRIMARY KEY (Codigo)
);

CREATE TABLE tabAnexo28Especie (
  idEspecie INTEGER NOT NULL,
  especie TEXT COLLATE NOCASE,
  PRIMARY KEY (idEspecie)
);

CREATE TABLE tabAnexo28TipoVeiculo (
  idTipoVeiculo INTEGER NOT NULL,
  tipoVeiculo TEXT COLLATE NOCASE,
  PRIMARY KEY (idTipoVeiculo)
);

CREATE TABLE tabAnexo28MarcaModelo (
  idMarcaModelo INTEGER NOT NULL,
  marcaModelo TEXT COLLATE NOCASE,
  PRIMARY KEY (idMarcaModelo)
);

CREATE TABLE tabAnexo28Combustivel (
  idCombustivel INTEGER NOT NULL,
  combustivel TEXT COLLATE NOCASE,
  PRIMARY KEY (idCombustivel)
);

CREATE TABLE tabAnexo28Categoria (
  idCategoria INTEGER NOT NULL,
  categoria TEXT COLLATE NOCASE,
  PRIMARY KEY (idCategoria)
);

CREATE TABLE tabAnexo42Natureza (
  IdNatureza INTEGER NOT NULL,
  Natureza TEXT COLLATE NOCASE,
  PRIMARY KEY (IdNatureza)
);

-- The legal limits of personnel expenditure against the net current revenue, lines 16 (maximum)
-- and 17 (prudential) of Anexo 15, by body kind: the row of the lowest Ordem whose TiposMenu holds
-- the body's tabOrgaos.TipoMenu and whose CodigoOrgao is null or the body's own serves it. The
-- caption as printed and shown, and the rate in hundredths of a percent (null: the kind has none).
-- A row of empty TiposMenu, last in Ordem, gives only the caption printed for a kind without
-- limits. The Anexo 15 window reads the shipped file itself; its report reads this table.
CREATE TABLE tabLimitesPessoal (
  Ordem INTEGER NOT NULL,
  Campo INTEGER NOT NULL,
  TiposMenu TEXT NOT NULL,
  CodigoOrgao TEXT,
  Legenda TEXT NOT NULL,
  Taxa INTEGER,
  PRIMARY KEY (Ordem, Campo)
);
