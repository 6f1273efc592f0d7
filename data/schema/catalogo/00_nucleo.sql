-- Machine catalogue (data.mdb): the bodies the court knows and the bodies set up on this
-- computer. The two tables join on OrgaosCad.Codigo_Lrf = Orgaos.sigla_lrf.

-- Every body the court knows. The program only reads it; the updater replaces its rows.
-- Codigo is the short name (also the folder name of a body set up through the body list),
-- sigla_lrf the body's code (its first letter tells the kind of body).
CREATE TABLE Orgaos (
    Codigo    TEXT COLLATE NOCASE,
    Nome      TEXT COLLATE NOCASE,
    sigla_lrf TEXT COLLATE NOCASE NOT NULL,
    PRIMARY KEY (sigla_lrf)
);

-- One row per body set up on this computer and the name of its folder under the program folder.
CREATE TABLE OrgaosCad (
    Codigo_Lrf  TEXT COLLATE NOCASE NOT NULL,
    Pasta_Dados TEXT COLLATE NOCASE,
    PRIMARY KEY (Codigo_Lrf)
);
