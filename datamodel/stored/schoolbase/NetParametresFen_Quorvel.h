// The teacher edition's own parameter block in the parameter section: the
// identifier counters of the base the teacher base was made from. Written
// after the other blocks, only by a base of that edition; not one of the
// school blocks' family (it reaches no other block).
#pragma once

#include "datamodel/stored/parameters/NetParametresBase.h"

XI_DECLARER_RS(RS_ArticlesSupprimesNonEnregistrables,
               u"Les copies des articles supprimés de l'édition enseignant ne peuvent pas encore être enregistrées");
XI_DECLARER_RS(RS_ArticlesSupprimesNonLisibles,
               u"Les copies des articles supprimés de l'édition enseignant ne peuvent pas encore être lues");

class TParametresQuorvel;

class TNetParametresQuorvel : public TNetParametresBase
{
  XI_DECLARER_CLASSE(TNetParametresQuorvel, TNetParametresBase)

  static constexpr const Char* cTag = u"QRV";

  TNetParametresQuorvel(const TypeContexteNetParametres& AContexte, TParametresQuorvel* ABloc);

protected:
  // The count of counters, each name and its counter; a canary; the count
  // of kinds of deleted-article copies (only 0 for now: copies held are
  // refused rather than dropped); a canary.
  void LireValeurs(IFormatterTypesSimples& F) override;
  void EcrireValeurs(IFormatterTypesSimples& F) override;

private:
  TParametresQuorvel* FParametres;
};
