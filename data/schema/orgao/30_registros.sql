-- Registers of linked records: tenders (13), commitments and payments (14), transfers (21),
-- public works (23), fund advances (25), bank accounts (26), education-fund payroll (27) and
-- vehicles (28). Keys are whole-table numbers (largest plus one); several writers insert
-- without a column list, so the column order below is part of the format. The indexes serve
-- the reads of one bimester and the parent look-ups of the submission checks at state size.

CREATE TABLE tabAnexo13Movimento (
  idLicitacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  NumeroLicitacao TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  Modalidade TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  DataEmissaoAto DATE,
  DataPublicacao DATE,
  NumeroRecibo TEXT COLLATE NOCASE,
  ValorLicitacao CURRENCY,
  RDC TEXT COLLATE NOCASE,
  PRIMARY KEY (idLicitacao)
);
-- The import finds a tender by its process number within the bimester.
CREATE INDEX idxAnexo13MovimentoProcesso ON tabAnexo13Movimento (NumeroProcesso, BimReferencia);

-- Participants; the last six columns are the older layout that the older participants form
-- still writes (without a key of its own, so the key numbers itself).
CREATE TABLE tabAnexo13ItensMovimento (
  idParticipante INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  idLicitacao INTEGER,
  TipoDocumento INTEGER,
  NumeroDocumento TEXT COLLATE NOCASE,
  NomeParticipante TEXT COLLATE NOCASE,
  VenceuItens TEXT COLLATE NOCASE,
  ValorTotalItensVencidos CURRENCY,
  NumeroProcesso TEXT COLLATE NOCASE,
  Numero_Processo TEXT COLLATE NOCASE,
  CGC_Empresa_Participante TEXT COLLATE NOCASE,
  Razao_Social_Participante TEXT COLLATE NOCASE,
  Venceu_Itens TEXT COLLATE NOCASE,
  Valor_Total_Itens_Vencidos CURRENCY,
  Data_Publicacao DATE,
  PRIMARY KEY (idParticipante)
);
CREATE INDEX idxAnexo13ItensMovimentoBimReferencia ON tabAnexo13ItensMovimento (BimReferencia);
-- The import finds a participant by its tender's process and its document (of any bimester
-- or of one, the earliest row first).
CREATE INDEX idxAnexo13ItensMovimentoProcesso ON tabAnexo13ItensMovimento (NumeroProcesso, NumeroDocumento);

CREATE TABLE tabAnexo13Contratos (
  idContrato INTEGER NOT NULL,
  idParticipante INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroContrato TEXT COLLATE NOCASE,
  ValorContrato CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  NumeroDocumento TEXT COLLATE NOCASE,
  PRIMARY KEY (idContrato)
);
CREATE INDEX idxAnexo13ContratosBimReferencia ON tabAnexo13Contratos (BimReferencia);
-- The import finds a contract by its number within the bimester.
CREATE INDEX idxAnexo13ContratosNumero ON tabAnexo13Contratos (NumeroContrato, BimReferencia);

CREATE TABLE tabAnexo13Aditivos (
  idAditivo INTEGER NOT NULL,
  idContrato INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroAditivo TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  Valor CURRENCY,
  DataInicio DATE,
  DataTermino DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  NumeroContrato TEXT COLLATE NOCASE,
  PRIMARY KEY (idAditivo)
);
CREATE INDEX idxAnexo13AditivosBimReferencia ON tabAnexo13Aditivos (BimReferencia);
-- The import finds an amendment by its contract and number.
CREATE INDEX idxAnexo13AditivosContrato ON tabAnexo13Aditivos (idContrato, NumeroAditivo);

CREATE TABLE tabAnexo14Movimento (
  idEmpenho INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroEmpenho TEXT COLLATE NOCASE,
  NumeroProcesso TEXT COLLATE NOCASE,
  Tipo TEXT COLLATE NOCASE,
  ProcessoLicitacao TEXT COLLATE NOCASE,
  ElementoDespesa TEXT COLLATE NOCASE,
  FonteRecurso TEXT COLLATE NOCASE,
  TipoDocumento TEXT COLLATE NOCASE,
  NumeroDocumento TEXT COLLATE NOCASE,
  NomeCredor TEXT COLLATE NOCASE,
  DataEmpenho DATE,
  ValorEmpenhado CURRENCY,
  Fundef TEXT COLLATE NOCASE,
  Royalties TEXT COLLATE NOCASE,
  ClassInsitucional TEXT COLLATE NOCASE,
  ClassFuncional TEXT COLLATE NOCASE,
  ClassProgramatica TEXT COLLATE NOCASE,
  PRIMARY KEY (idEmpenho)
);
CREATE INDEX idxAnexo14MovimentoBimReferencia ON tabAnexo14Movimento (BimReferencia);
CREATE INDEX idxAnexo14MovimentoNumeroEmpenho ON tabAnexo14Movimento (NumeroEmpenho);
-- The window lists a bimester's commitments a page at a time in the order of their numbers.
CREATE INDEX idxAnexo14MovimentoBimNumero ON tabAnexo14Movimento (BimReferencia, NumeroEmpenho);
-- The rows still holding an older type code, which the window rewrites before listing them.
CREATE INDEX idxAnexo14MovimentoTipoAntigo ON tabAnexo14Movimento (BimReferencia) WHERE Tipo IN ('0', '1', '2');
-- The records of a bimester that the submission check's validation rule could refuse (a few
-- more perhaps, never fewer): a text it examines that may be blank, a date that may not read,
-- an amount or key that may not be a number. The check asks for them with the index's own
-- condition, read from here, so it touches only those records; a new condition needs a new
-- index name, since existing databases keep an index of the same name.
CREATE INDEX idxAnexo14MovimentoSuspeitos ON tabAnexo14Movimento (BimReferencia) WHERE
  NumeroEmpenho IS NULL OR NumeroEmpenho < '!' OR NumeroEmpenho > '~'
  OR NumeroProcesso IS NULL OR NumeroProcesso < '!' OR NumeroProcesso > '~'
  OR Tipo IS NULL OR Tipo < '!' OR Tipo > '~'
  OR ElementoDespesa IS NULL OR ElementoDespesa < '!' OR ElementoDespesa > '~'
  OR FonteRecurso IS NULL OR FonteRecurso < '!' OR FonteRecurso > '~'
  OR TipoDocumento IS NULL OR TipoDocumento < '!' OR TipoDocumento > '~'
  OR NumeroDocumento IS NULL OR NumeroDocumento < '!' OR NumeroDocumento > '~'
  OR NomeCredor IS NULL OR NomeCredor < '!' OR NomeCredor > '~'
  OR DataEmpenho IS NULL OR typeof(DataEmpenho) <> 'text'
  OR DataEmpenho NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' OR DataEmpenho < '0001' OR date(DataEmpenho, '+0 days') IS NOT DataEmpenho
  OR ValorEmpenhado IS NULL OR typeof(ValorEmpenhado) <> 'integer';

CREATE TABLE tabAnexo14Pagamentos (
  idPagamento INTEGER NOT NULL,
  idEmpenho INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroOBCheque TEXT COLLATE NOCASE,
  DataPagamento DATE,
  SerieNotaFiscal TEXT COLLATE NOCASE,
  Modelo TEXT COLLATE NOCASE,
  NumeroNotaFiscal TEXT COLLATE NOCASE,
  DataEmissaoNFiscal DATE,
  CodValidacaoNotaFiscal TEXT COLLATE NOCASE,
  ValorPago CURRENCY,
  idContaCorrente INTEGER,
  NumeroEmpenho TEXT COLLATE NOCASE,
  DocCredor TEXT COLLATE NOCASE,
  PRIMARY KEY (idPagamento)
);
CREATE INDEX idxAnexo14PagamentosBimReferencia ON tabAnexo14Pagamentos (BimReferencia);
-- The import finds a payment by its payment order (and commitment), the earliest row first.
CREATE INDEX idxAnexo14PagamentosOrdem ON tabAnexo14Pagamentos (NumeroOBCheque, NumeroEmpenho);
-- A commitment's payments up to a bimester, summed from the index alone; the few payments
-- without invoice number of a bimester.
CREATE INDEX idxAnexo14PagamentosEmpenho ON tabAnexo14Pagamentos (NumeroEmpenho, BimReferencia, ValorPago);
CREATE INDEX idxAnexo14PagamentosSemNota ON tabAnexo14Pagamentos (BimReferencia)
  WHERE NumeroNotaFiscal IS NULL OR NumeroNotaFiscal = '';
CREATE INDEX idxAnexo14PagamentosSuspeitos ON tabAnexo14Pagamentos (BimReferencia) WHERE
  NumeroEmpenho IS NULL OR NumeroEmpenho < '!' OR NumeroEmpenho > '~'
  OR NumeroOBCheque IS NULL OR NumeroOBCheque < '!' OR NumeroOBCheque > '~'
  OR DataPagamento IS NULL OR typeof(DataPagamento) <> 'text'
  OR DataPagamento NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' OR DataPagamento < '0001' OR date(DataPagamento, '+0 days') IS NOT DataPagamento
  OR ValorPago IS NULL OR typeof(ValorPago) <> 'integer'
  OR idContaCorrente IS NULL OR typeof(idContaCorrente) <> 'integer';

CREATE TABLE tabAnexo14Anulacoes (
  idAnulacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  idEmpenho INTEGER,
  NotaAnulacao TEXT COLLATE NOCASE,
  ValorAnulado CURRENCY,
  NumeroEmpenho TEXT COLLATE NOCASE,
  MotivoAnulacao TEXT COLLATE NOCASE,
  DataAnulacao DATE,
  PRIMARY KEY (idAnulacao)
);
CREATE INDEX idxAnexo14AnulacoesBimReferencia ON tabAnexo14Anulacoes (BimReferencia);
CREATE INDEX idxAnexo14AnulacoesEmpenho ON tabAnexo14Anulacoes (NumeroEmpenho, BimReferencia, ValorAnulado);
CREATE INDEX idxAnexo14AnulacoesSuspeitas ON tabAnexo14Anulacoes (BimReferencia) WHERE
  NumeroEmpenho IS NULL OR NumeroEmpenho < '!' OR NumeroEmpenho > '~'
  OR NotaAnulacao IS NULL OR NotaAnulacao < '!' OR NotaAnulacao > '~'
  OR DataAnulacao IS NULL OR typeof(DataAnulacao) <> 'text'
  OR DataAnulacao NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' OR DataAnulacao < '0001' OR date(DataAnulacao, '+0 days') IS NOT DataAnulacao
  OR ValorAnulado IS NULL OR typeof(ValorAnulado) <> 'integer';

CREATE TABLE tabAnexo14AnulacaoPagamento (
  idAnulacaoPagamento INTEGER NOT NULL,
  idPagamento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NotaAnulacao TEXT COLLATE NOCASE,
  ValorAnulacao CURRENCY,
  DataAnulacao DATE,
  NumeroOBCheque TEXT COLLATE NOCASE,
  PRIMARY KEY (idAnulacaoPagamento)
);
CREATE INDEX idxAnexo14AnulacaoPagamentoBimReferencia ON tabAnexo14AnulacaoPagamento (BimReferencia);
CREATE INDEX idxAnexo14AnulacaoPagamentoPagamento ON tabAnexo14AnulacaoPagamento (idPagamento, BimReferencia, ValorAnulacao);
CREATE INDEX idxAnexo14AnulacaoPagamentoSuspeitas ON tabAnexo14AnulacaoPagamento (BimReferencia) WHERE
  NumeroOBCheque IS NULL OR NumeroOBCheque < '!' OR NumeroOBCheque > '~'
  OR NotaAnulacao IS NULL OR NotaAnulacao < '!' OR NotaAnulacao > '~'
  OR DataAnulacao IS NULL OR typeof(DataAnulacao) <> 'text'
  OR DataAnulacao NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' OR DataAnulacao < '0001' OR date(DataAnulacao, '+0 days') IS NOT DataAnulacao
  OR ValorAnulacao IS NULL OR typeof(ValorAnulacao) <> 'integer';

CREATE TABLE tabAnexo21Movimento (
  idMovimento INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  CNPJRecebedor TEXT COLLATE NOCASE,
  NomeRecebedor TEXT COLLATE NOCASE,
  Objeto TEXT COLLATE NOCASE,
  FonteRecurso01 TEXT COLLATE NOCASE,
  ValorFonte01 CURRENCY,
  FonteRecurso02 TEXT COLLATE NOCASE,
  ValorFonte02 CURRENCY,
  FonteRecurso03 TEXT COLLATE NOCASE,
  ValorFonte03 CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  PRIMARY KEY (idMovimento)
);

CREATE TABLE tabAnexo21Aditivos (
  idAditivo INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroTermo TEXT COLLATE NOCASE,
  Objetivo TEXT COLLATE NOCASE,
  ValorAditivo CURRENCY,
  InicioVigencia DATE,
  TerminoVigencia DATE,
  DataAssinatura DATE,
  DataPublicacao DATE,
  idMovimento INTEGER,
  PRIMARY KEY (idAditivo)
);
CREATE INDEX idxAnexo21AditivosBimReferencia ON tabAnexo21Aditivos (BimReferencia);

CREATE TABLE tabAnexo21Execucao (
  idExecucao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  CodigoContaEspecifica TEXT COLLATE NOCASE,
  DataEntregaRecurso DATE,
  ValoRepasse CURRENCY,
  RecApliFinanceira CURRENCY,
  ValorExecutado CURRENCY,
  DataRecSaldo DATE,
  DataPrestContas DATE,
  idMovimento INTEGER,
  PRIMARY KEY (idExecucao)
);
CREATE INDEX idxAnexo21ExecucaoBimReferencia ON tabAnexo21Execucao (BimReferencia);

CREATE TABLE tabAnexo23Obras (
  idObra INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Obra TEXT COLLATE NOCASE,
  Objetivo TEXT COLLATE NOCASE,
  Localizacao TEXT COLLATE NOCASE,
  Latitude TEXT COLLATE NOCASE,
  Longitude TEXT COLLATE NOCASE,
  idCidade INTEGER,
  Fonte_1 TEXT COLLATE NOCASE,
  Valor_1 CURRENCY,
  Fonte_2 TEXT COLLATE NOCASE,
  Valor_2 CURRENCY,
  Fonte_3 TEXT COLLATE NOCASE,
  Valor_3 CURRENCY,
  OrcamentoBase CURRENCY,
  ProjetosExistentes TEXT COLLATE NOCASE,
  Obs TEXT COLLATE NOCASE,
  RDC TEXT COLLATE NOCASE,
  PRIMARY KEY (idObra)
);

CREATE TABLE tabAnexo23Contratadas (
  idServico INTEGER NOT NULL,
  idObra INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Servico TEXT COLLATE NOCASE,
  ProcessoLicitacao TEXT COLLATE NOCASE,
  Empresa TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  NContrato TEXT COLLATE NOCASE,
  ValorContrato CURRENCY,
  ExecutadoExercicio CURRENCY,
  AExecutar CURRENCY,
  InicioContrato DATE,
  FimContrato DATE,
  ART TEXT COLLATE NOCASE,
  ISS CURRENCY,
  CMA TEXT COLLATE NOCASE,
  INSS CURRENCY,
  FiscalContrato TEXT COLLATE NOCASE,
  PRIMARY KEY (idServico)
);
CREATE INDEX idxAnexo23ContratadasBimReferencia ON tabAnexo23Contratadas (BimReferencia);

CREATE TABLE tabAnexo23Acompanhamentos (
  idAcompanhamento INTEGER NOT NULL,
  idServico INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  DataEvento DATE,
  ResponsaveisEvento TEXT COLLATE NOCASE,
  SituacaoObra TEXT COLLATE NOCASE,
  Justificativa TEXT COLLATE NOCASE,
  PRIMARY KEY (idAcompanhamento)
);
CREATE INDEX idxAnexo23AcompanhamentosBimReferencia ON tabAnexo23Acompanhamentos (BimReferencia);

CREATE TABLE tabAnexo23Fotos (
  idfoto INTEGER NOT NULL,
  idAcompanhamento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  Foto BLOB,
  PRIMARY KEY (idfoto)
);
CREATE INDEX idxAnexo23FotosBimReferencia ON tabAnexo23Fotos (BimReferencia);

CREATE TABLE tabAnexo23Aditivos (
  idAditivo INTEGER NOT NULL,
  idServico INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  NumeroAditivo TEXT COLLATE NOCASE,
  DataAditivo DATE,
  Prazo TEXT COLLATE NOCASE,
  PrazoAditado TEXT COLLATE NOCASE,
  Valor CURRENCY,
  ValorAditado CURRENCY,
  ART TEXT COLLATE NOCASE,
  Motivo TEXT COLLATE NOCASE,
  PRIMARY KEY (idAditivo)
);
CREATE INDEX idxAnexo23AditivosBimReferencia ON tabAnexo23Aditivos (BimReferencia);

-- Older Anexo 23 rows, brought only by the carry-over of a previous installation.
CREATE TABLE tabAnexo23Movimento (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Obra TEXT COLLATE NOCASE,
  Localizacao TEXT COLLATE NOCASE,
  ValorContrato CURRENCY,
  ExecutadoExercicio CURRENCY,
  AExecutar CURRENCY
);

CREATE TABLE tabAnexo25Movimento (
  idMovimento INTEGER NOT NULL,
  NumeroProcesso TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  OrgaoBeneficiado TEXT COLLATE NOCASE,
  ObjetoSolicitacao TEXT COLLATE NOCASE,
  FundamentoLegal TEXT COLLATE NOCASE,
  Nome TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  Matricula TEXT COLLATE NOCASE,
  Funcao TEXT COLLATE NOCASE,
  DataConcessao DATE,
  NumeroEmpenho TEXT COLLATE NOCASE,
  ValorSuprimento CURRENCY,
  PRIMARY KEY (idMovimento)
);
CREATE INDEX idxAnexo25MovimentoBimReferencia ON tabAnexo25Movimento (BimReferencia);
CREATE INDEX idxAnexo25MovimentoNumeroProcesso ON tabAnexo25Movimento (NumeroProcesso);

CREATE TABLE tabAnexo25PrestacaoContas (
  idPrestacao INTEGER NOT NULL,
  idMovimento INTEGER,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  DataEntrega DATE,
  dataprazo INTEGER,
  valor CURRENCY,
  saldoNaoAplicado CURRENCY,
  dataRecolhimento DATE,
  dataPrestacao DATE,
  NumeroProcesso TEXT COLLATE NOCASE,
  PRIMARY KEY (idPrestacao)
);
CREATE INDEX idxAnexo25PrestacaoContasBimReferencia ON tabAnexo25PrestacaoContas (BimReferencia);

CREATE TABLE tabAnexo26Extratos (
  idConta INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Banco TEXT COLLATE NOCASE,
  Agencia TEXT COLLATE NOCASE,
  Conta_Corrente TEXT COLLATE NOCASE,
  Descricao_Conta TEXT COLLATE NOCASE,
  Titular_Conta TEXT COLLATE NOCASE,
  PRIMARY KEY (idConta)
);
-- The import finds an account by its number within the bimester.
CREATE INDEX idxAnexo26Conta ON tabAnexo26Extratos (BimReferencia, Conta_Corrente);

CREATE TABLE tabAnexo27Movimento (
  idAnexo27 INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  Matricula TEXT COLLATE NOCASE,
  CPF TEXT COLLATE NOCASE,
  Vinculo TEXT COLLATE NOCASE,
  DataAdmissao DATE,
  DataAfastamento DATE,
  CodCargo TEXT COLLATE NOCASE,
  CodNivelFuncional TEXT COLLATE NOCASE,
  CodLotacao TEXT COLLATE NOCASE,
  CodFormaIngresso TEXT COLLATE NOCASE,
  CodFormaAfastamento TEXT COLLATE NOCASE,
  SituacaoFuncional TEXT COLLATE NOCASE,
  VencimentoBase CURRENCY,
  TotalOutrasVantagens CURRENCY,
  INSS CURRENCY,
  IRRF CURRENCY,
  TotalOutrosDescontos CURRENCY,
  PRIMARY KEY (idAnexo27)
);
CREATE INDEX idxAnexo27MovimentoBimReferencia ON tabAnexo27Movimento (BimReferencia);

-- The payroll registers are per bimester: a code is unique within its bimester.
CREATE TABLE tabAnexo27Cargo (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  CodTipoCargo TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo27Lotacao (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo27NivelFuncional (
  Codigo TEXT COLLATE NOCASE NOT NULL,
  Descricao TEXT COLLATE NOCASE,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (BimReferencia, Codigo)
);

CREATE TABLE tabAnexo27Pessoal (
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  CPF TEXT COLLATE NOCASE NOT NULL,
  Nome TEXT COLLATE NOCASE,
  id TEXT COLLATE NOCASE,
  TituloEleitor TEXT COLLATE NOCASE,
  DataNascimento DATE,
  Sexo TEXT COLLATE NOCASE,
  CodGrauInstrucao TEXT COLLATE NOCASE,
  PRIMARY KEY (BimReferencia, CPF)
);

CREATE TABLE tabAnexo28Aquisicao (
  idAquisicao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  CNPJ TEXT COLLATE NOCASE,
  nomeContratado TEXT COLLATE NOCASE,
  dataAquisicao DATE,
  valorAquisicao CURRENCY,
  PRIMARY KEY (idAquisicao)
);

CREATE TABLE tabAnexo28Locacao (
  idLocacao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE,
  nomeLocatario TEXT COLLATE NOCASE,
  dataContrato DATE,
  inicioLocacao DATE,
  terminoLocacao DATE,
  valorLocacao CURRENCY,
  PRIMARY KEY (idLocacao)
);

CREATE TABLE tabAnexo28Cessao (
  idCessao INTEGER NOT NULL,
  BimReferencia TEXT COLLATE NOCASE NOT NULL,
  ProcessoOrigem TEXT COLLATE NOCASE,
  CNPJCedente TEXT COLLATE NOCASE,
  orgaoCedente TEXT COLLATE NOCASE,
  inicioCessao DATE,
  terminoCessao DATE,
  PRIMARY KEY (idCessao)
);

CREATE TABLE tabAnexo28Veiculo (
  IdVeiculo INTEGER NOT NULL,
  idOrigem INTEGER,
  bimReferencia TEXT COLLATE NOCASE NOT NULL,
  situacao INTEGER,
  processoOrigem TEXT COLLATE NOCASE,
  idEspecie INTEGER,
  idTipo INTEGER,
  idMarcaModelo INTEGER,
  anoFabricacao TEXT COLLATE NOCASE,
  placa TEXT COLLATE NOCASE,
  renavam TEXT COLLATE NOCASE,
  idCombustivel INTEGER,
  Tanque REAL,
  idCategoria INTEGER,
  PRIMARY KEY (IdVeiculo)
);
CREATE INDEX idxAnexo28VeiculoBimReferencia ON tabAnexo28Veiculo (bimReferencia);
