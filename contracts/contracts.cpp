// Contracts and conduct: the contract manager and everything it owns.
