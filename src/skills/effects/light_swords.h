#pragma once

namespace quarvel {

class My;

// PENDING
class Data_MakensiHikarinoKen {
 public:
  void UPD(My& /*unit*/, float /*elapsed*/) {}
};

}  // namespace quarvel
